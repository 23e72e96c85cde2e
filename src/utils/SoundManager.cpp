/*
 * Starts sounds through the sound service and keeps the channels that must be stopped or resumed
 * later. The constructor registers the table's files; after that the play methods work out a
 * volume from the current settings and ask the service for a channel. The loop, the callback cue,
 * the counter and the last playSound cue have a slot each. Pausing stops channels but leaves the
 * loop and the callback cue in their slots, from which resuming starts them again.
 */
#include "utils/SoundManager.h"

#include <cassert>
#include <utility>

#include "GameContext.h"
#include "engine/runtime/Services.h"
#include "engine/runtime/SoundChannel.h"
#include "models/SettingsManager.h"
#include "models/UserDataModel.h"
#include "utils/AssetRoot.h"

const SoundManager::SoundFile* SoundManager::find(std::string_view id) {
    for (const auto& entry : SOUNDS) {
        if (id == entry.id) return &entry;
    }
    return nullptr;
}

std::string SoundManager::filePath(const SoundFile& entry) {
    return AssetRoot::folder() + "/sounds/" + entry.file + ".ogg";
}

SoundManager& SoundManager::getInstance() { return GameContext::current().sound(); }

SoundManager::SoundManager() { registerSounds(); }

void SoundManager::registerSounds() {
    engine::Sound* sound = service();
    assert(sound && "the sound service must be set before the sound manager is first used");
    // With asserts compiled out, a missing service leaves the table unregistered.
    if (!sound) return;
    for (const auto& entry : SOUNDS) sound->add(entry.id, filePath(entry), entry.kind);
}

engine::Sound* SoundManager::service() { return engine::services().sound; }

// Must be tested before service() is used, since it also covers a null service. An unknown id
// stops a build with asserts; otherwise it is passed on to the service.
bool SoundManager::ignored(const std::string& id) {
    if (id.empty() || !service()) return true;
    assert(find(id) && "a sound id outside the table");
    return false;
}

const SettingsVO& SoundManager::settings() { return SettingsManager::getInstance().settings(); }

double SoundManager::musicVolume() {
    return LOOP_VOLUME * SettingsVO::volumeOfStep(settings().musicVolume);
}

double SoundManager::cueVolume(double base) {
    return settings().soundEffects ? base * SettingsVO::volumeOfStep(settings().effectsVolume) : 0;
}

void SoundManager::applyVolumes() {
    if (!settings().soundEffects) stopCounterSound();
    // The volume is handed over when a sound starts, so a new one needs a restart.
    if (_activeLoop) playSoundByIdInLoop(_activeLoop->id);
}

void SoundManager::playSoundByIdInLoop(const std::string& id) {
    if (ignored(id)) return;
    if (!UserDataModel::getInstance().getPindoMusic()) return;
    if (_activeLoop) _activeLoop->channel->stop();
    // When applyVolumes or resumeAllSound calls, id refers to the active loop's own text. Building
    // the new Loop copies it before the old one is overwritten.
    _activeLoop = Loop{id, service()->play(id, 0, LOOP_REPETITIONS, musicVolume())};
}

void SoundManager::stopSoundloop() {
    if (!_activeLoop) return;
    _activeLoop->channel->stop();
    _activeLoop.reset();
}

void SoundManager::playSoundOnceById(const std::string& id) {
    if (ignored(id) || !settings().soundEffects) return;
    service()->play(id, 0, 1, cueVolume(1));
}

void SoundManager::playSound(const std::string& id, double start, int repetitions,
                             engine::Callback<void()> callback) {
    if (ignored(id)) return;
    _lastCueChannel = service()->play(id, start, repetitions, cueVolume(1));
    _lastCueChannel->onEnd(std::move(callback));
}

void SoundManager::stopSound(const std::string&) {
    if (!_lastCueChannel) return;
    _lastCueChannel->stop();
    _lastCueChannel.reset();
}

void SoundManager::playSoundOnceByIdWithCallback(const std::string& id,
                                                 engine::Callback<void()> callback,
                                                 double position) {
    if (ignored(id)) return;
    if (_callbackCue) {
        _callbackCue->channel->stop();
        _callbackCue.reset();
    }
    auto channel = service()->play(id, position, 1, cueVolume(1));
    // Used only for comparison in endCallbackCue, to tell which cue has ended.
    const engine::SoundChannel* raw = channel.get();
    channel->onEnd({_lifetime.token(), [this, raw] { endCallbackCue(raw); }});
    _callbackCue = CallbackCue{id, std::move(channel), std::move(callback), position};
}

// An end reported by a channel that is no longer in the slot is ignored. The slot is emptied
// before the callback runs because the callback may start another callback cue, which clearing
// afterwards would drop.
void SoundManager::endCallbackCue(const engine::SoundChannel* channel) {
    if (!_callbackCue || _callbackCue->channel.get() != channel) return;
    auto callback = std::move(_callbackCue->callback);
    _callbackCue.reset();
    callback();
}

void SoundManager::playCounterSound() {
    if (!service()) return;
    // Comes before the settings test, so an old tick ends even when effects are off.
    stopCounterSound();
    if (!settings().soundEffects) return;
    _counterLoop = service()->play(COUNTER_ID, 0, LOOP_REPETITIONS, cueVolume(LOOP_VOLUME));
}

void SoundManager::stopCounterSound() {
    if (!_counterLoop) return;
    _counterLoop->stop();
    _counterLoop.reset();
}

void SoundManager::pauseAllSound() {
    if (_callbackCue) {
        _callbackCue->position = _callbackCue->channel->position();
        _callbackCue->channel->stop();
    }
    if (_activeLoop) _activeLoop->channel->stop();
    stopCounterSound();
}

void SoundManager::resumeAllSound() {
    if (_callbackCue) {
        // Moved out first because playSoundOnceByIdWithCallback clears the slot, which would
        // destroy an id that refers into it.
        CallbackCue cue = std::move(*_callbackCue);
        _callbackCue.reset();
        // Ends a cue that is still playing if no pause came before; with the slot empty, the next
        // call could not stop it.
        cue.channel->stop();
        playSoundOnceByIdWithCallback(cue.id, std::move(cue.callback), cue.position);
    }
    // With the music switch off the loop stays silent but remembered, so a later resume can start
    // it.
    if (_activeLoop) playSoundByIdInLoop(_activeLoop->id);
}

// A paused loop is still reported, since pausing leaves its slot filled.
std::optional<std::string> SoundManager::activeLoopId() const {
    if (!_activeLoop) return std::nullopt;
    return _activeLoop->id;
}

std::optional<std::string> SoundManager::callbackCueId() const {
    if (!_callbackCue) return std::nullopt;
    return _callbackCue->id;
}

std::optional<double> SoundManager::callbackCuePosition() const {
    if (!_callbackCue) return std::nullopt;
    return _callbackCue->position;
}
