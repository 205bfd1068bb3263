#pragma once

#include <memory>
#include <string>

namespace engine {

/// One track of music and many short effects, named by their asset paths. Volumes run from 0 to 1.
class Audio {
public:
    virtual ~Audio() = default;

    virtual void preloadMusic(const std::string& path) = 0;
    /// Replaces whatever music is playing or paused.
    virtual void playMusic(const std::string& path, bool loop) = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    virtual void setMusicVolume(float volume) = 0;

    virtual void playEffect(const std::string& path) = 0;
    virtual void pauseEffects() = 0;
    virtual void resumeEffects() = 0;
    virtual void setEffectsVolume(float volume) = 0;
};

/// The machine's sound device; silence when it has none.
std::unique_ptr<Audio> openAudioDevice();

Audio& audio();

}  // namespace engine
