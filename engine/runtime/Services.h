// The platform services of a run, set up at start by the backend (or by a test) and taken from
// here by the engine's and the game's single instances. They live in the current EngineContext.
#pragma once

namespace engine {

class Clock;
class Timers;
class Juggler;
class Stage;
class TextureFactory;
class LocalStore;
class Sound;
class Device;
class Random;
class Analytics;
class Advertising;
class Installation;
class FileExport;

struct Services {
    Clock* clock = nullptr;
    Timers* timers = nullptr;
    Juggler* juggler = nullptr;
    Stage* stage = nullptr;
    TextureFactory* textures = nullptr;
    LocalStore* store = nullptr;
    Sound* sound = nullptr;
    Device* device = nullptr;
    Random* random = nullptr;
    Analytics* analytics = nullptr;
    Advertising* advertising = nullptr;
    Installation* installation = nullptr;
    FileExport* exports = nullptr;
};

// The registry of the current engine context.
Services& services();

// What a platform supplies beside the main loop's own clock, timers, juggler and stage.
struct PlatformServices {
    LocalStore* store = nullptr;
    Sound* sound = nullptr;
    Analytics* analytics = nullptr;
    Device* device = nullptr;
    Random* random = nullptr;
    Advertising* advertising = nullptr;
    FileExport* exports = nullptr;
};

// Puts a platform's services in the registry, or takes them all out again.
void installPlatformServices(const PlatformServices& platform);
void removePlatformServices();

}  // namespace engine
