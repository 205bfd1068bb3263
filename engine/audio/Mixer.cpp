/*
 * Plays one track of music and up to 16 effects at once through SDL_mixer. Files are loaded on
 * first use and kept until the mixer is destroyed; a failed load is kept as null, so it is not
 * tried again. Each effect has a group number of its own, which voiceFor() uses to limit how many
 * voices it takes.
 */
#include "engine/audio/Mixer.h"

#include <SDL.h>
#include <dlfcn.h>

#include <algorithm>

#include "engine/base/Log.h"

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
constexpr int kVoices = 16;
constexpr int kVoicesPerEffect = 3;
constexpr std::chrono::milliseconds kShortestRepeat{40};
/// Leaves room for several sounds to add up without clipping.
constexpr float kHeadroom = 0.7f;
constexpr int kEveryVoice = -1;
constexpr int kForever = -1;

// Full volume gives 0.7 * 128 = 89.6, cut to 89; values outside 0 to 1 are clamped first.
int levelOf(float volume) {
    return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * kHeadroom * MIX_MAX_VOLUME);
}

/// A free voice; or the oldest of the group, if that has its share; or the oldest of all.
int voiceFor(int group) {
    const int free = Mix_GroupAvailable(kEveryVoice);
    // A voice keeps its group after its sound ends, so the count includes resting voices, and one
    // of those is preferred. With three still playing, a fourth request cuts off the oldest of
    // them.
    if (Mix_GroupCount(group) >= kVoicesPerEffect) {
        const int resting = Mix_GroupAvailable(group);
        return resting >= 0 ? resting : Mix_GroupOldest(group);
    }
    return free >= 0 ? free : Mix_GroupOldest(kEveryVoice);
}

void ignoreComplaint(const char*, int, const char*, int, const char*, ...) {}

/// ALSA would print a page of complaints on a machine that simply has no sound card.
void hushAlsa() {
    using Handler = decltype(&ignoreComplaint);
    // Looked up at run time, so the program need not link to ALSA; where the library is not loaded
    // the result is null and nothing happens.
    const auto setHandler =
        reinterpret_cast<int (*)(Handler)>(dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler"));
    if (setHandler) setHandler(ignoreComplaint);
}

}  // namespace

std::unique_ptr<Mixer> Mixer::open() {
    if (!isVerboseLog()) hushAlsa();
    const bool hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (!hasDriver || Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferSamples) != 0) {
        // The error is read before the subsystem is shut down, which is done only if it had
        // started.
        logInfo("No sound: %s", SDL_GetError());
        if (hasDriver) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(kVoices);
    std::unique_ptr<Mixer> mixer(new Mixer);
    // SDL_mixer starts at its full level, so setting both volumes applies the headroom from the
    // first sound.
    mixer->setMusicVolume(1);
    mixer->setEffectsVolume(1);
    return mixer;
}

Mixer::~Mixer() {
    // Sounds have to be freed before the device is closed.
    for (const auto& [file, track] : tracks_) Mix_FreeMusic(track);
    for (const auto& [file, effect] : effects_) Mix_FreeChunk(effect.samples);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool Mixer::loadMusic(const std::string& file) {
    if (!tracks_.contains(file)) tracks_[file] = Mix_LoadMUS(file.c_str());
    return tracks_[file] != nullptr;
}

bool Mixer::playMusic(const std::string& file, bool loop) {
    // Stops the old music first, so a file that fails to load leaves silence.
    Mix_HaltMusic();
    return loadMusic(file) && Mix_PlayMusic(tracks_[file], loop ? kForever : 1) == 0;
}

void Mixer::pauseMusic(bool paused) {
    paused ? Mix_PauseMusic() : Mix_ResumeMusic();
}

void Mixer::setMusicVolume(float volume) {
    Mix_VolumeMusic(levelOf(volume));
}

bool Mixer::playEffect(const std::string& file, Time askedAt) {
    if (!effects_.contains(file)) {
        // The group is the number of effects known before: 0, then 1, and so on. None is ever
        // removed, so numbers do not repeat.
        effects_.emplace(file, Effect{Mix_LoadWAV(file.c_str()), static_cast<int>(effects_.size()), {}});
    }
    Effect& effect = effects_[file];
    if (!effect.samples) return false;
    // Requests at 0, 30 and 50 ms play the first and third, since a dropped one does not move the
    // mark. It still returns true, because false means a file that could not be loaded.
    if (askedAt - effect.lastPlayed < kShortestRepeat) return true;
    effect.lastPlayed = askedAt;
    // The zero counts extra repeats, so the effect plays once, whereas Mix_PlayMusic takes 1 for a
    // single play.
    const int voice = Mix_PlayChannel(voiceFor(effect.group), effect.samples, 0);
    // Moves the voice into this effect's group, even if it was taken from another, so that the
    // next count is right.
    if (voice >= 0) Mix_GroupChannel(voice, effect.group);
    return true;
}

void Mixer::pauseEffects(bool paused) {
    paused ? Mix_Pause(kEveryVoice) : Mix_Resume(kEveryVoice);
}

void Mixer::setEffectsVolume(float volume) {
    Mix_Volume(kEveryVoice, levelOf(volume));
}

}  // namespace engine
