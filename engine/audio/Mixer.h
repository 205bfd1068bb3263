#pragma once

#include <SDL_mixer.h>

#include <chrono>
#include <map>
#include <memory>
#include <string>

namespace engine {

/// The open sound device and the sounds loaded for it. Its calls decode files, so they take their time.
/// Those that return a bool return false for a file that is not a sound.
class Mixer {
public:
    using Time = std::chrono::steady_clock::time_point;

    /// Null when the machine has no sound device.
    static std::unique_ptr<Mixer> open();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;
    ~Mixer();

    bool loadMusic(const std::string& file);
    bool playMusic(const std::string& file, bool loop);
    void pauseMusic(bool paused);
    void setMusicVolume(float volume);

    /// Copies of an effect that are asked for at nearly the same time sound as one.
    bool playEffect(const std::string& file, Time askedAt);
    void pauseEffects(bool paused);
    void setEffectsVolume(float volume);

private:
    struct Effect {
        Mix_Chunk* samples = nullptr;
        int group = 0;
        Time lastPlayed;
    };

    Mixer() = default;

    std::map<std::string, Mix_Music*> tracks_;
    std::map<std::string, Effect> effects_;
};

}  // namespace engine
