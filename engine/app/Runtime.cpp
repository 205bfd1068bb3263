/*
 * Owns the engine's services and drives the game in steps of fixed length. A host passes real time
 * to advance(), which runs as many steps as are due, and fetches the picture with draw(). The free
 * functions such as director() and files() reach the services through one pointer, which is set
 * only while a Runtime exists; calling them at another time dereferences null.
 */
#include "engine/app/Runtime.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/app/HostBridge.h"
#include "engine/audio/Audio.h"
#include "engine/base/Clock.h"
#include "engine/gfx/DrawList.h"
#include "engine/io/Files.h"
#include "engine/io/Http.h"
#include "engine/io/Store.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/TouchRouter.h"

namespace engine {
namespace {

constexpr int kMaxCatchUpSteps = 4;
/// A display at 60 Hz whose frame comes this much early still gets its step.
constexpr double kFrameJitter = 0.002;

// Members are built in this order and destroyed in reverse, so the director goes first and the
// files outlast the services declared after them.
struct Services {
    explicit Services(const Runtime::Setup& setup)
        : store(setup.store),
          audio(setup.audio),
          host(setup.host),
          files(setup.assetFolders, setup.writableFolder),
          director(setup.framePixels) {}

    Store& store;
    Audio& audio;
    HostBridge& host;
    Files files;
    HttpClient http;
    Pictures pictures;
    SystemFont systemFont;
    BitmapFonts bitmapFonts;
    Animations animations;
    ParticleRecipes particleRecipes;
    Layouts layouts;
    Scheduler scheduler;
    Director director;
};

Services* current = nullptr;

}  // namespace

HostBridge::~HostBridge() = default;

Store& store() {
    return current->store;
}
Audio& audio() {
    return current->audio;
}
HostBridge& host() {
    return current->host;
}
Files& files() {
    return current->files;
}
HttpClient& http() {
    return current->http;
}
Pictures& pictures() {
    return current->pictures;
}
SystemFont& systemFont() {
    return current->systemFont;
}
BitmapFonts& bitmapFonts() {
    return current->bitmapFonts;
}
Animations& animations() {
    return current->animations;
}
ParticleRecipes& particleRecipes() {
    return current->particleRecipes;
}
Layouts& layouts() {
    return current->layouts;
}
Scheduler& scheduler() {
    return current->scheduler;
}
Director& director() {
    return current->director;
}

struct Runtime::State {
    explicit State(const Setup& setup) : services(setup) {}

    Services services;
    std::unique_ptr<Application> application;
    TouchRouter touches;
    DrawList drawList;
    double secondsOwed = 0;
    bool inBackground = false;
    bool stoodStill = false;
};

// The pointer is set once the whole state is built, so the constructors of the services cannot use
// the free functions.
Runtime::Runtime(const Setup& setup) : state_(std::make_unique<State>(setup)) {
    current = &state_->services;
}

// Touches are cancelled while the scene still exists. The scene, the application and the scheduled
// calls then go while every service works, and the pool is drained of what they released. The
// pointer is cleared last, so it still holds while the state is being destroyed.
Runtime::~Runtime() {
    state_->touches.cancelAll();
    director().replaceScene(nullptr);
    state_->application.reset();
    scheduler().clear();
    drainReleasePool();
    state_.reset();
    current = nullptr;
}

bool Runtime::launch(std::unique_ptr<Application> application) {
    state_->application = std::move(application);
    return state_->application->finishLaunching();
}

void Runtime::enterBackground() {
    // The exchange stands last so that the flag is set only when the application is really told;
    // enterForeground() answers only to that flag.
    if (!state_->application || director().hasEnded() || std::exchange(state_->inBackground, true)) return;
    state_->touches.cancelAll();
    state_->application->enterBackground();
    // Makes the next advance() grant a single step instead of charging the time spent away.
    state_->stoodStill = true;
}

void Runtime::enterForeground() {
    if (!director().hasEnded() && std::exchange(state_->inBackground, false))
        state_->application->enterForeground();
}

void Runtime::step() {
    if (!director().isAnimating()) return;
    http().deliverResponses();
    scheduler().step(kStepSeconds * director().timeScale(), kStepSeconds);
    director().step();
    state_->touches.dropStaleClaims();
    drainReleasePool();
}

int Runtime::advance(double seconds) {
    const bool stoodStill = std::exchange(state_->stoodStill, !director().isAnimating());
    if (!director().isAnimating()) return 0;

    double& owed = state_->secondsOwed;
    // A host's clock may also jump back.
    const double passed = std::max(0.0, seconds);
    // After a standstill exactly one step is owed, whatever time has passed. Otherwise the debt is
    // capped: half a step owed plus ten steps of stall leaves 4 steps, and the rest is forgotten.
    owed = stoodStill ? kStepSeconds : std::min<double>(owed + passed, kMaxCatchUpSteps * kStepSeconds);
    int steps = 0;
    // A frame 1 ms early still gets its step and leaves the debt at -1 ms. The next frame has to
    // make that up, so early frames do not speed the game up.
    for (; owed >= kStepSeconds - kFrameJitter; owed -= kStepSeconds) {
        step();
        ++steps;
    }
    return steps;
}

double Runtime::secondsUntilStep() const {
    return std::max(0.0, kStepSeconds - state_->secondsOwed);
}

void Runtime::touch(TouchPhase phase, std::span<const TouchPoint> points) {
    state_->touches.route(phase, points);
}

const DrawList& Runtime::draw() {
    DrawList& list = state_->drawList;
    list.reset(director().visibleSize());
    director().draw(list);
    list.runCommands();
    return list;
}

}  // namespace engine
