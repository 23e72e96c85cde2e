#include "engine/display/MovieClip.h"

#include <algorithm>
#include <cassert>

namespace engine {

MovieClip::MovieClip(std::vector<const Texture*> frames, float fps)
    : Image(frames.empty() ? nullptr : frames.front()), frames_(std::move(frames)), fps_(fps) {
    assert(!frames_.empty() && "a flip-book needs at least one frame");
    setFps(fps);
}

void MovieClip::stop() {
    playing_ = false;
    setCurrentFrame(0);
}

void MovieClip::setCurrentFrame(int frame) {
    if (frames_.empty()) return;
    currentFrame_ = std::clamp(frame, 0, numFrames() - 1);
    frameTime_ = 0;
    setTexture(frames_[currentFrame_]);
}

void MovieClip::advanceTime(double seconds) {
    if (!playing_ || frames_.empty() || seconds <= 0) return;
    LifeToken alive = lifeToken();
    const double frameDuration = 1.0 / fps_;
    frameTime_ += seconds;
    while (frameTime_ >= frameDuration) {
        frameTime_ -= frameDuration;
        if (currentFrame_ + 1 < numFrames()) {
            setTexture(frames_[++currentFrame_]);
            if (currentFrame_ + 1 < numFrames()) continue;
            dispatchEventWith(kEventComplete);
            if (!isAlive(alive)) return;
            if (!loop_) playing_ = false;
        } else if (loop_) {
            currentFrame_ = 0;
            setTexture(frames_[0]);
        }
        if (!playing_) return;
    }
}

}  // namespace engine
