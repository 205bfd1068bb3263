/*
 * Runs the engine without a window, on simulated time, with recorders in place of the host and the
 * sound. `step` is the single place where frames run: it moves the wall clock by a sixtieth of a
 * second, steps the runtime and calls `afterStep`. Touches go into the runtime at once, while the
 * queries walk the running scene for what is visible. The runtime must be started before steps,
 * touches or captures, and it borrows the store, so it ends before the store is closed.
 */
#include "tests/support/Stage.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/base/Clock.h"
#include "engine/gfx/Offscreen.h"
#include "engine/io/Files.h"

using namespace engine;

namespace harness {
namespace {

/// A long run keeps only the end of its log.
constexpr std::size_t kLogLinesKept = 20000;

// `mkdtemp` replaces the X's in place with a unique ending and creates the folder, so stages in
// parallel processes do not share one.
std::string makeScratchFolder() {
    std::string path = std::filesystem::temp_directory_path() / "sugar-orbit-XXXXXX";
    if (!mkdtemp(path.data())) std::abort();
    return path;
}

void checkSound(const std::string& path) {
    if (!files().locate(path)) logBadAsset(path, "the file is missing");
}

// Time is counted in steps of a sixtieth of a second and rounded to the nearest: 250 ms are 15
// steps, 5 ms are none.
int stepsIn(Seconds time) {
    return static_cast<int>(std::lround(time.count() * 60));
}

// Goes through the children from last to first and tests a node only after its descendants, so the
// match nearest the viewer wins. A hidden node hides its whole subtree from the search.
Node* frontmost(Node& node, const std::function<bool(Node&)>& matches) {
    if (!node.isVisible()) return nullptr;
    for (auto child = node.children().rbegin(); child != node.children().rend(); ++child) {
        if (Node* found = frontmost(**child, matches)) return found;
    }
    return matches(node) ? &node : nullptr;
}

const std::string* textIn(const Node& node) {
    if (const auto* label = dynamic_cast<const Label*>(&node)) return &label->text();
    if (const auto* label = dynamic_cast<const BitmapLabel*>(&node)) return &label->text();
    return nullptr;
}

bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

}  // namespace

bool RecordingHost::has(const HostMethod& method) {
    return !lacks.contains(method.name);
}

// Arguments are joined with ", ", so 1 and 2 are noted as "name(1, 2)".
void RecordingHost::callVoid(const HostMethod& method, std::initializer_list<int> arguments) {
    std::string list;
    for (const int argument : arguments) list += (list.empty() ? "" : ", ") + std::to_string(argument);
    calls.push_back(format("%s(%s)", method.name, list.c_str()));
}

// A name without a set answer is added to `answers` with 0.
int RecordingHost::callInt(const HostMethod& method) {
    return answers[method.name];
}

int RecordingAudio::timesPlayed(const std::string& path) const {
    return static_cast<int>(std::ranges::count(effects, path));
}

void RecordingAudio::preloadMusic(const std::string& path) {
    checkSound(path);
}

// The tune is noted even when its file is missing. A new tune also ends a pause, so
// `isMusicPlaying` holds again.
void RecordingAudio::playMusic(const std::string& path, bool loop) {
    checkSound(path);
    music = path;
    musicLoops = loop;
    musicPaused = false;
}

void RecordingAudio::playEffect(const std::string& path) {
    checkSound(path);
    effects.push_back(path);
}

// The log sink and the wall clock both capture `this`, so the destructor has to take them out
// again. The sink comes first, so that lines logged while the store opens are kept.
Stage::Stage() : root_(makeScratchFolder()) {
    setLogSink([this](LogLevel level, const std::string& line) {
        // Trims in bulk: at 40000 lines the older 20000 go, so the cost does not fall on every
        // line. Problems are kept in a list of their own, which is not trimmed.
        if (log_.size() >= 2 * kLogLinesKept) log_.erase(log_.begin(), log_.end() - kLogLinesKept);
        log_.push_back(line);
        if (level == LogLevel::BadAsset) problems_.push_back(line);
    });
    setClock(20260310, 12 * 3600);
    setWallClock([this] { return std::llround(clockMillis_); });
    store_ = Store::open(scratchFolder());
}

// `shutDown` may open the store again, so the store is closed after it and before the folder is
// deleted. A failure to delete is ignored, as a destructor should not throw.
Stage::~Stage() {
    shutDown();
    store_.reset();
    setWallClock({});
    setLogSink({});
    setVerboseLog(false);
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
}

// The stage's own asset folder is listed ahead of the baked one, which is how `overrideAsset`
// takes precedence. `framePixels` is read here, so a later change waits for the next start.
void Stage::startRuntime() {
    shutDown();
    runtime_ = std::make_unique<Runtime>(Runtime::Setup{
        {root_ + "/assets", ASSET_FOLDER}, scratchFolder(), framePixels, *store_, audio, host});
}

Scene* Stage::startEngine() {
    startRuntime();
    director().replaceScene(Scene::createWithPhysics());
    return director().runningScene();
}

// Does nothing without a runtime, so it can be called repeatedly. The runtime goes before the
// store that it was given.
void Stage::shutDown() {
    if (!runtime_) return;
    offscreen_.reset();
    runtime_.reset();
    fingers_.clear();
    // Read back from the disk, so that a restart sees only what was really written.
    reopenStore();
}

// Closes the old store before opening the new one, so call it only when no runtime is using the
// store.
void Stage::reopenStore(const std::function<void()>& meanwhile) {
    store_.reset();
    if (meanwhile) meanwhile();
    store_ = Store::open(scratchFolder());
}

void Stage::overrideAsset(const std::string& path, const std::string& content) {
    const std::filesystem::path file = root_ + "/assets/" + path;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
}

std::string Stage::scratchFolder() const {
    return root_ + "/data";
}

// The clock moves first, so the frame already sees its new time.
void Stage::step(int count) {
    for (int i = 0; i < count; ++i) {
        clockMillis_ += 1000.0 / 60;
        runtime_->step();
        if (afterStep) afterStep();
    }
}

void Stage::runFor(Seconds time) {
    step(stepsIn(time));
}

// The condition is checked before the first step and once more after the last, so one that already
// holds costs no step. The default 30 s allow 1800 steps.
bool Stage::runUntil(const std::function<bool()>& condition, Seconds limit) {
    for (int left = stepsIn(limit); !condition(); --left) {
        if (left <= 0) return false;
        step();
    }
    return true;
}

// 20260310 splits into year 126 since 1900, month 2 counted from 0, and day 10. The minutes stay
// in `tm_sec`, up to 3599, and `mktime` carries them over. An `tm_isdst` of -1 lets it work out
// daylight saving itself.
void Stage::setClock(int yyyymmdd, int secondOfDay) {
    std::tm local{};
    local.tm_year = yyyymmdd / 10000 - 1900;
    local.tm_mon = yyyymmdd / 100 % 100 - 1;
    local.tm_mday = yyyymmdd % 100;
    local.tm_hour = secondOfDay / 3600;
    local.tm_sec = secondOfDay % 3600;
    local.tm_isdst = -1;
    clockMillis_ = static_cast<double>(std::mktime(&local)) * 1000;
}

void Stage::shiftClock(Seconds time) {
    clockMillis_ += time.count() * 1000;
}

// Sends the finger's last noted place, which is why a release or cancel without a point happens
// where the finger was.
void Stage::send(TouchPhase phase, int finger) {
    const TouchPoint point{finger, fingers_[finger]};
    runtime_->touch(phase, {&point, 1});
}

void Stage::press(Vec2 point, int finger) {
    fingers_[finger] = point;
    send(TouchPhase::Began, finger);
}

void Stage::moveTo(Vec2 point, int finger) {
    fingers_[finger] = point;
    send(TouchPhase::Moved, finger);
}

void Stage::release(int finger) {
    send(TouchPhase::Ended, finger);
}

void Stage::release(Vec2 point, int finger) {
    fingers_[finger] = point;
    send(TouchPhase::Ended, finger);
}

void Stage::cancel(int finger) {
    send(TouchPhase::Cancelled, finger);
}

void Stage::tap(Vec2 point) {
    press(point);
    step();
    release();
    step();
}

void Stage::tap(const Node* node) {
    if (!node) return addProblem("the node to tap is not there");
    tap(node->toWorld(node->box().center()));
}

// A drag of 200 ms makes 12 moves, each after a step, and the last of them is at `to`. At least
// one move is made, so a time of zero still gets there and does not divide by zero. The finger
// lifts right after the last move, with no step between.
void Stage::drag(Vec2 from, Vec2 to, Seconds time) {
    const int steps = std::max(1, stepsIn(time));
    press(from);
    for (int i = 1; i <= steps; ++i) {
        step();
        moveTo(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
    }
    release();
    step();
}

Node* Stage::findShown(const std::function<bool(Node&)>& matches) {
    Scene* scene = director().runningScene();
    return scene ? frontmost(*scene, matches) : nullptr;
}

// The search accepts nothing but an `Armature`, so the static cast holds; a null result stays
// null.
Armature* Stage::shownAnimation(const std::string& name) {
    return static_cast<Armature*>(findShown([&](Node& node) {
        const auto* armature = dynamic_cast<Armature*>(&node);
        return armature && armature->animationName() == name;
    }));
}

std::string Stage::textOf(int tag) {
    const Node* label = findShown([&](Node& node) { return node.tag() == tag && textIn(node); });
    return label ? *textIn(*label) : "<not shown>";
}

bool Stage::showsText(const std::string& text) {
    return findShown([&](Node& node) { return textIn(node) && *textIn(node) == text; }) != nullptr;
}

// The offscreen surface is made on first use and kept until `shutDown`, so that a restart with
// other `framePixels` gets a new one. If none can be made, the result is an empty bitmap and a
// noted problem.
Bitmap Stage::capture() {
    if (!offscreen_) offscreen_ = Offscreen::create(framePixels);
    if (offscreen_) return offscreen_->capture(runtime_->draw());
    addProblem("there is nothing to draw with");
    return {};
}

bool Stage::screenshot(const std::string& pngPath) {
    return savePng(capture(), pngPath);
}

bool Stage::logged(const std::string& part) const {
    return std::ranges::any_of(log_, [&](const std::string& line) { return contains(line, part); });
}

// An expected part removes every problem that contains it, but must itself turn up in the log;
// otherwise it becomes a problem. So a test cannot go on expecting something that no longer
// happens.
std::vector<std::string> Stage::problems() const {
    std::vector<std::string> unexpected = problems_;
    for (const std::string& part : expected_) {
        std::erase_if(unexpected, [&](const std::string& problem) { return contains(problem, part); });
        if (!logged(part)) unexpected.push_back("expected, but never logged: " + part);
    }
    return unexpected;
}

}  // namespace harness
