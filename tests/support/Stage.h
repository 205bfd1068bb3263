#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/app/HostBridge.h"
#include "engine/app/Runtime.h"
#include "engine/audio/Audio.h"
#include "engine/io/Store.h"

namespace engine {
class Offscreen;
}

namespace harness {

using namespace std::chrono_literals;
using Seconds = std::chrono::duration<double>;

/// A host that has every method, answers nothing by itself and notes what it is asked.
struct RecordingHost : engine::HostBridge {
    /// Calls of void methods, such as "toAdActivity(3)" and "loginGuest()".
    std::vector<std::string> calls;
    /// What the int methods answer, by name; 0 for the others.
    std::map<std::string, int> answers;
    /// Names of methods that this host lacks.
    std::set<std::string> lacks;

    bool has(const engine::HostMethod& method) override;
    void callVoid(const engine::HostMethod& method, std::initializer_list<int> arguments) override;
    int callInt(const engine::HostMethod& method) override;
};

/// Notes what would be heard.
struct RecordingAudio : engine::Audio {
    std::vector<std::string> effects;
    std::string music;
    bool musicLoops = false;
    bool musicPaused = false;
    bool effectsPaused = false;
    float musicVolume = 1;
    float effectsVolume = 1;

    bool isMusicPlaying() const { return !music.empty() && !musicPaused; }
    int timesPlayed(const std::string& path) const;

    void preloadMusic(const std::string& path) override;
    void playMusic(const std::string& path, bool loop) override;
    void pauseMusic() override { musicPaused = true; }
    void resumeMusic() override { musicPaused = false; }
    void setMusicVolume(float volume) override { musicVolume = volume; }
    void playEffect(const std::string& path) override;
    void pauseEffects() override { effectsPaused = true; }
    void resumeEffects() override { effectsPaused = false; }
    void setEffectsVolume(float volume) override { effectsVolume = volume; }
};

/// The engine without a window: the baked assets, a scratch store, a set clock, simulated time and a
/// finger. Only one may exist at a time.
class Stage {
public:
    Stage();
    virtual ~Stage();

    RecordingHost host;
    RecordingAudio audio;
    /// The surface, for the next start.
    engine::Size framePixels{480, 800};
    /// Runs after every step, whichever road takes it.
    std::function<void()> afterStep;

    /// Starts the engine with no game, on an empty scene with physics, which it returns.
    engine::Scene* startEngine();
    /// Ends the runtime as a killed process would. The store stays.
    void shutDown();
    /// Reads the store back from the disk, as the next launch would, after `meanwhile` has done what
    /// it does to the closed file.
    void reopenStore(const std::function<void()>& meanwhile = {});
    engine::Runtime& runtime() { return *runtime_; }
    engine::Store& store() { return *store_; }
    /// Puts a file in front of the baked assets.
    void overrideAsset(const std::string& path, const std::string& content);
    /// A folder that is deleted with the stage. It is the game's writable one.
    std::string scratchFolder() const;

    // Time. The wall clock starts at noon on 10 March 2026, local time, and moves with the steps.

    void step(int count = 1);
    void runFor(Seconds time);
    /// Steps until the condition holds. False when it does not within `limit`.
    bool runUntil(const std::function<bool()>& condition, Seconds limit = 30s);
    void setClock(int yyyymmdd, int secondOfDay);
    /// Moves the wall clock without running a step.
    void shiftClock(Seconds time);

    // Touches, in world coordinates, through the real dispatch. The first four run no step.

    void press(engine::Vec2 point, int finger = 0);
    void moveTo(engine::Vec2 point, int finger = 0);
    void release(int finger = 0);
    /// Lifts the finger there.
    void release(engine::Vec2 point, int finger = 0);
    void cancel(int finger = 0);
    /// Press, a step, release, a step.
    void tap(engine::Vec2 point);
    /// Taps the middle of the node, whatever lies there. A null node is a problem.
    void tap(const engine::Node* node);
    void drag(engine::Vec2 from, engine::Vec2 to, Seconds time = 200ms);

    // What a player would see. All of these look only at what is shown, and prefer the frontmost.

    template <class T = engine::Node>
    T* shown(int tag) {
        return dynamic_cast<T*>(
            findShown([&](engine::Node& node) { return node.tag() == tag && is<T>(node); }));
    }
    template <class T = engine::Node>
    T* shown(const std::string& name) {
        return dynamic_cast<T*>(
            findShown([&](engine::Node& node) { return node.name() == name && is<T>(node); }));
    }
    template <class T>
    T* shown() {
        return dynamic_cast<T*>(findShown(is<T>));
    }
    engine::Node* findShown(const std::function<bool(engine::Node&)>& matches);
    engine::Armature* shownAnimation(const std::string& name);
    /// What the shown label with this tag says; "<not shown>" when there is none.
    std::string textOf(int tag);
    bool showsText(const std::string& text);

    /// Draws the frame with the real renderer.
    engine::Bitmap capture();
    bool screenshot(const std::string& pngPath);

    // The log.

    /// Routine lines show only after `engine::setVerboseLog(true)`.
    const std::vector<std::string>& log() const { return log_; }
    bool logged(const std::string& part) const;
    /// Bad assets and misuse of the stage, less what was expected. The test fixtures fail on these.
    std::vector<std::string> problems() const;
    void expectProblem(const std::string& part) { expected_.push_back(part); }

protected:
    void startRuntime();
    void addProblem(const std::string& problem) { problems_.push_back(problem); }

private:
    template <class T>
    static bool is(engine::Node& node) {
        if constexpr (std::is_same_v<T, engine::Node>) {
            return true;
        } else {
            return dynamic_cast<T*>(&node) != nullptr;
        }
    }
    void send(engine::TouchPhase phase, int finger);

    std::string root_;
    double clockMillis_ = 0;
    std::map<int, engine::Vec2> fingers_;
    std::vector<std::string> log_;
    std::vector<std::string> problems_;
    std::vector<std::string> expected_;
    std::unique_ptr<engine::Store> store_;
    std::unique_ptr<engine::Runtime> runtime_;
    std::unique_ptr<engine::Offscreen> offscreen_;
};

}  // namespace harness
