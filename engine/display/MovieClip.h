// A flip-book: an image that shows its frames one after another at a frame rate. Add it to a
// juggler to make it run; it raises "complete" when its last frame has been shown for its time
// (a looping clip then starts over, one that plays once stays on its last frame).
#pragma once

#include <vector>

#include "engine/animation/Animatable.h"
#include "engine/display/Image.h"

namespace engine {

inline constexpr const char* kEventComplete = "complete";

class MovieClip : public Image, public Animatable {
public:
    // The textures are not owned. Without frames (a missing flip-book) it shows nothing.
    MovieClip(std::vector<const Texture*> frames, float fps);

    void play();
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
    std::optional<double> secondsToNextChange() const override;

private:
    std::vector<const Texture*> frames_;
    float fps_;
    bool loop_ = true;
    bool playing_ = true;
    bool finished_ = false;
    int currentFrame_ = 0;
    double frameTime_ = 0;
};

}  // namespace engine
