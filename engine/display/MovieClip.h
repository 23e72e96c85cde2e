// A flip-book: an image that shows its frames one after another at a frame rate. Add it to a
// juggler to make it run; it raises "complete" when it reaches its last frame.
#pragma once

#include <vector>

#include "engine/animation/Animatable.h"
#include "engine/display/Image.h"

namespace engine {

inline constexpr const char* kEventComplete = "complete";

class MovieClip : public Image, public Animatable {
public:
    // `frames` must not be empty; the textures are not owned.
    MovieClip(std::vector<const Texture*> frames, float fps);

    void play() { playing_ = true; }
    // Stops and goes back to the first frame.
    void stop();
    void pause() { playing_ = false; }
    bool isPlaying() const { return playing_; }
    bool loop() const { return loop_; }
    void setLoop(bool loop) { loop_ = loop; }
    float fps() const { return fps_; }
    void setFps(float fps) { fps_ = fps > 0 ? fps : 1; }
    int numFrames() const { return static_cast<int>(frames_.size()); }
    int currentFrame() const { return currentFrame_; }
    void setCurrentFrame(int frame);
    double totalTime() const { return numFrames() / fps_; }

    void advanceTime(double seconds) override;

private:
    std::vector<const Texture*> frames_;
    float fps_;
    bool loop_ = true;
    bool playing_ = true;
    int currentFrame_ = 0;
    double frameTime_ = 0;
};

}  // namespace engine
