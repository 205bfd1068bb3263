/*
 * Implements Audio by turning each call into a task for one worker thread. Callers only append to
 * a list under the mutex; the worker takes the tasks out and runs them in the order they were
 * queued. Once the worker has started, the mixer is used on that thread alone until the destructor
 * has joined it.
 */
#include "engine/audio/Audio.h"

#include <SDL_thread.h>

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "engine/audio/Mixer.h"
#include "engine/base/Log.h"
#include "engine/io/Files.h"

namespace engine {
namespace {

/// Passes every call on to the mixer, in order, on a thread of its own: no frame waits for a decoder.
/// Without a mixer the calls are dropped.
class DeviceAudio : public Audio {
public:
    DeviceAudio() {
        // Started in the body, when the mutex, the condition and the task list already exist.
        if (mixer_) thread_ = std::thread([this] { serve(); });
    }
    ~DeviceAudio() override {
        if (!mixer_) return;
        // Stopping is itself a task: it wakes a waiting worker, runs after everything queued
        // earlier, and leaves the flag to be written and read on the worker's thread alone. The
        // join must come before the members, and with them the mixer, are destroyed.
        queue([this] { stopped_ = true; });
        thread_.join();
    }

    void preloadMusic(const std::string& path) override {
        withSound(path, [this](const std::string& file) { return mixer_->loadMusic(file); });
    }
    void playMusic(const std::string& path, bool loop) override {
        withSound(path, [this, loop](const std::string& file) { return mixer_->playMusic(file, loop); });
    }
    void pauseMusic() override { tell(&Mixer::pauseMusic, true); }
    void resumeMusic() override { tell(&Mixer::pauseMusic, false); }
    void setMusicVolume(float volume) override { tell(&Mixer::setMusicVolume, volume); }

    void playEffect(const std::string& path) override {
        // Taken when the caller asks, not when the worker gets there, so a slow decode does not
        // distort the gap between two requests.
        const Mixer::Time now = std::chrono::steady_clock::now();
        withSound(path, [this, now](const std::string& file) { return mixer_->playEffect(file, now); });
    }
    void pauseEffects() override { tell(&Mixer::pauseEffects, true); }
    void resumeEffects() override { tell(&Mixer::pauseEffects, false); }
    void setEffectsVolume(float volume) override { tell(&Mixer::setEffectsVolume, volume); }

private:
    using Task = std::function<void()>;

    template <class Value>
    void tell(void (Mixer::*setter)(Value), Value value) {
        // The bind stores a copy of the value. Without a mixer it holds a null pointer, but
        // queue() then drops the task uncalled.
        queue(std::bind(setter, mixer_.get(), value));
    }

    void withSound(const std::string& path, std::function<bool(const std::string& file)> use) {
        // The path is resolved on the caller's thread, so the worker never uses Files. Whether the
        // file is a sound shows only later, on the worker.
        const std::optional<std::string> file = files().locate(path);
        if (!file) return logBadAsset(path, "no such file");
        queue([path, file, use = std::move(use)] {
            if (!use(*file)) logBadAsset(path, "not a sound");
        });
    }

    void queue(Task task) {
        if (!mixer_) return;
        const std::scoped_lock lock(mutex_);
        tasks_.push_back(std::move(task));
        queued_.notify_one();
    }

    void serve() {
        while (!stopped_) {
            std::unique_lock lock(mutex_);
            queued_.wait(lock, [this] { return !tasks_.empty(); });
            // Takes the whole list and unlocks before running it, so callers can go on queueing
            // while a file is decoded.
            const std::vector<Task> tasks = std::exchange(tasks_, {});
            lock.unlock();
            for (const Task& task : tasks) task();
        }
        SDL_TLSCleanup();  // SDL frees its error text only for the threads that it started.
    }

    const std::unique_ptr<Mixer> mixer_ = Mixer::open();
    std::mutex mutex_;
    std::condition_variable queued_;
    std::vector<Task> tasks_;
    bool stopped_ = false;
    std::thread thread_;
};

}  // namespace

std::unique_ptr<Audio> openAudioDevice() {
    return std::make_unique<DeviceAudio>();
}

}  // namespace engine
