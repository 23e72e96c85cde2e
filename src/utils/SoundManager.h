// Every sound of the game by id: one music loop at a time (obeying the player's music switch),
// short cues, one cue whose end the caller waits for, and the counting tick. Takes part in the
// app-wide pause and resume. The grown-ups' settings scale the music and the effects, and with
// sound effects off no cue is heard: short cues and the tick are not played, and a cue whose end
// a caller waits for plays silently so that its end comes at the same time.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/runtime/Callback.h"
#include "engine/runtime/Lifetime.h"
#include "engine/runtime/Sound.h"

namespace engine {
class SoundChannel;
}
class SettingsVO;

class SoundManager {
public:
    struct SoundFile {
        const char* id;
        // The packaged file: sounds/<file>.ogg in the asset folder.
        const char* file;
        engine::SoundKind kind;
    };
    static constexpr std::array<SoundFile, 24> SOUNDS = {{
        {"MenuLoop", "retro_game_music", engine::SoundKind::Music},
        {"GamePlayLoop", "gameplay", engine::SoundKind::Music},
        {"GameOverLoop", "gameend_score", engine::SoundKind::Music},
        {"CostumeShopLoop", "kidsrainbowgame_58s_150bpm", engine::SoundKind::Music},
        {"Counter", "counter_short", engine::SoundKind::Cue},
        {"CountDown", "countdown", engine::SoundKind::Cue},
        {"GameOver", "gameover", engine::SoundKind::Cue},
        {"NextButton", "Next_Button", engine::SoundKind::Cue},
        {"BackButton", "Back_Button", engine::SoundKind::Cue},
        {"Click", "click", engine::SoundKind::Cue},
        {"CountTap", "countGame_tapClick", engine::SoundKind::Cue},
        {"Right", "yes", engine::SoundKind::Cue},
        {"Wrong", "no", engine::SoundKind::Cue},
        {"Eureka", "pindo_eureka", engine::SoundKind::Cue},
        {"Hint", "pindo_hint", engine::SoundKind::Cue},
        {"Topup", "topup", engine::SoundKind::Cue},
        {"FasterSound", "faster", engine::SoundKind::Cue},
        {"Achievement", "achievement", engine::SoundKind::Cue},
        {"CheckOut", "check_out", engine::SoundKind::Cue},
        {"BonusStage", "bonusQ", engine::SoundKind::Cue},
        {"ShapeCorrect", "shapeCorrect", engine::SoundKind::Cue},
        {"ShapeWrong", "shapeWrong", engine::SoundKind::Cue},
        {"Tap", "tap", engine::SoundKind::Cue},
        {"LevelSwipeSound", "level_swipe", engine::SoundKind::Cue},
    }};

    static constexpr const char* COUNTER_ID = "Counter";
    static constexpr int LOOP_REPETITIONS = 500;
    static constexpr double LOOP_VOLUME = 0.4;

    // The entry of `id` in SOUNDS, or nullptr.
    static const SoundFile* find(std::string_view id);
    // Where the packaged file of `entry` lies.
    static std::string filePath(const SoundFile& entry);

    // The first call registers every sound of SOUNDS with the sound service
    // (engine::services().sound), which must be set by then.
    static SoundManager& getInstance();
    SoundManager(const SoundManager&) = delete;
    SoundManager& operator=(const SoundManager&) = delete;

    // Starts `id` as the music loop from its beginning, replacing the active loop. Ignored for an
    // empty id, and while the music switch is off (a loop already playing then plays on).
    void playSoundByIdInLoop(const std::string& id);
    // Stops and forgets the active loop.
    void stopSoundloop();

    // The volume of music loops and of a cue played at `base`, after the grown-ups' settings.
    static double musicVolume();
    static double cueVolume(double base);
    // Restarts the active loop at the music volume now set, and stops the tick when sound effects
    // are off: a change of the settings is heard at once.
    void applyVolumes();

    // Plays a cue once at the effects volume; mixes with whatever plays.
    void playSoundOnceById(const std::string& id);
    // Plays a cue at the effects volume from `start` ms, `repetitions` times, and remembers its
    // channel for stopSound (the cue it replaces there plays on). `callback` runs when it ends by
    // itself.
    void playSound(const std::string& id, double start = 0, int repetitions = 1,
                   engine::Callback<void()> callback = {});
    // Stops the cue of the last playSound, whatever `id` says.
    void stopSound(const std::string& id);

    // Plays a cue once from `position` ms and calls `callback` when it ends by itself, unless the
    // callback's owner (the screen waiting for the cue) is gone by then. A callback cue still
    // playing is stopped and its callback dropped.
    void playSoundOnceByIdWithCallback(const std::string& id, engine::Callback<void()> callback,
                                       double position = 0);

    // (Re)starts the counting tick as a loop; it plays whatever the music switch says.
    void playCounterSound();
    void stopCounterSound();

    // Silences the callback cue, the loop and the counter. The cue (with where it stood) and the
    // loop are kept so that resumeAllSound can bring them back; the counter is forgotten. Short
    // cues play out.
    void pauseAllSound();
    // Plays the callback cue on from where it stood and restarts the loop from its beginning if
    // the music is on. The counter is left to the score counter's own resume.
    void resumeAllSound();

    // What plays now, for the driver and tests: ids, or nothing.
    std::optional<std::string> activeLoopId() const;
    std::optional<std::string> callbackCueId() const;
    // Where the callback cue stood when it was started or paused, in ms.
    std::optional<double> callbackCuePosition() const;
    bool isCounterPlaying() const { return static_cast<bool>(_counterLoop); }

private:
    friend class GameContext;
    struct Loop {
        std::string id;
        std::shared_ptr<engine::SoundChannel> channel;
    };
    struct CallbackCue {
        std::string id;
        std::shared_ptr<engine::SoundChannel> channel;
        engine::Callback<void()> callback;
        double position;
    };

    SoundManager();
    void registerSounds();
    // The sound service; nullptr outside a running app.
    static engine::Sound* service();
    static bool ignored(const std::string& id);
    static const SettingsVO& settings();
    void endCallbackCue(const engine::SoundChannel* channel);

    std::optional<Loop> _activeLoop;
    std::shared_ptr<engine::SoundChannel> _counterLoop;
    std::optional<CallbackCue> _callbackCue;
    std::shared_ptr<engine::SoundChannel> _lastCueChannel;
    engine::Lifetime _lifetime;
};
