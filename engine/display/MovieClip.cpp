/*
 * Turns elapsed time into a frame index and shows that frame's texture through the Image base.
 * Time left over within a frame is carried in frameTime_, from which the wait until the next
 * change is also worked out.
 */
#include "engine/display/MovieClip.h"

#include <algorithm>

namespace engine {

MovieClip::MovieClip(std::vector<const Texture*> frames, float fps)
    : Image(frames.empty() ? nullptr : frames.front()), frames_(std::move(frames)), fps_(fps) {
    // Replaces a rate of zero or less with 1, so 1.0 / fps_ stays finite.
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
    finished_ = false;
    setTexture(frames_[currentFrame_]);
}

void MovieClip::play() {
    // A clip that played once to its end starts again from its first frame.
    if (finished_) setCurrentFrame(0);
    playing_ = true;
}

std::optional<double> MovieClip::secondsToNextChange() const {
    if (!playing_ || frames_.empty()) return std::nullopt;
    return std::max(1.0 / fps_ - frameTime_, 0.0);
}

void MovieClip::advanceTime(double seconds) {
    if (!playing_ || frames_.empty() || seconds <= 0) return;
    LifeToken alive = lifeToken();
    const double frameDuration = 1.0 / fps_;
    frameTime_ += seconds;
    // One call may pass several frames: at 10 fps, 0.25 s on a fresh frame moves on two and leaves
    // about 0.05 s.
    while (playing_ && frameTime_ >= frameDuration) {
        frameTime_ -= frameDuration;
        if (currentFrame_ + 1 < numFrames()) {
            setTexture(frames_[++currentFrame_]);
            continue;
        }
        // The last frame has had its time: the clip is at its end.
        if (loop_) {
            currentFrame_ = 0;
            setTexture(frames_[0]);
        } else {
            playing_ = false;
            finished_ = true;
            frameTime_ = 0;
        }
        dispatchEventWith(kEventComplete);
        // A listener may have destroyed this clip.
        if (!isAlive(alive)) return;
    }
}

}  // namespace engine
