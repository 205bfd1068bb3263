/*
 * Ties the engine's runtime, renderer, sound and store to a surface that a host provides. `open`
 * checks the assets and takes the store, `launch` builds the runtime on top of them, and
 * `adoptContext` supplies the renderer, which can be replaced while the runtime goes on. `draw`
 * needs both, and its first full pass also lets the held sound out.
 */
#include "hosts/common/HostedGame.h"

#include <array>
#include <functional>
#include <utility>
#include <vector>

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/gfx/GpuTextures.h"
#include "engine/io/Files.h"
#include "engine/scene/Director.h"

using namespace engine;

/// Plays nothing until the first frame, so that a game that comes up before its surface is not heard
/// before it is seen; music may be read meanwhile.
class HostedGame::HeldAudio : public Audio {
public:
    explicit HeldAudio(std::unique_ptr<Audio> device) : device_(std::move(device)) {}

    void release() {
        // Replayed in the order of the calls, so that a volume set before the music started still
        // comes before it. `draw` calls this every frame; after the first, the list is empty.
        for (const auto& call : std::exchange(held_, {})) call(*device_);
        released_ = true;
    }

    void preloadMusic(const std::string& path) override { device_->preloadMusic(path); }
    void playMusic(const std::string& path, bool loop) override {
        // The lambda keeps its own copy of the path, since the caller's string may be gone by the
        // time it is replayed.
        pass([=](Audio& device) { device.playMusic(path, loop); });
    }
    void pauseMusic() override { pass(&Audio::pauseMusic); }
    void resumeMusic() override { pass(&Audio::resumeMusic); }
    void setMusicVolume(float volume) override {
        pass([=](Audio& device) { device.setMusicVolume(volume); });
    }
    void playEffect(const std::string& path) override {
        pass([=](Audio& device) { device.playEffect(path); });
    }
    void pauseEffects() override { pass(&Audio::pauseEffects); }
    void resumeEffects() override { pass(&Audio::resumeEffects); }
    void setEffectsVolume(float volume) override {
        pass([=](Audio& device) { device.setEffectsVolume(volume); });
    }

private:
    using Call = std::function<void(Audio&)>;

    void pass(const Call& call) { released_ ? call(*device_) : held_.push_back(call); }

    std::unique_ptr<Audio> device_;
    std::vector<Call> held_;
    bool released_ = false;
};

std::unique_ptr<HostedGame> HostedGame::open(const Folders& folders, HostBridge& bridge) {
    // Checked before the store is opened, so a wrong folder fails without taking the store.
    if (!Files({folders.assets}, folders.data).locate("pictures.json")) {
        logError("The game's assets are not in %s.", folders.assets.c_str());
        return nullptr;
    }
    std::unique_ptr<Store> store = Store::open(folders.data);
    // The constructor is private, so `std::make_unique` could not reach it.
    return std::unique_ptr<HostedGame>(store ? new HostedGame(folders, std::move(store), bridge) : nullptr);
}

HostedGame::HostedGame(Folders folders, std::unique_ptr<Store> store, HostBridge& bridge)
    : folders_(std::move(folders)), bridge_(bridge), store_(std::move(store)) {}

// Defined here, where `HeldAudio` is a complete type. Members go in reverse order of declaration,
// so the runtime is destroyed before the audio and the store that it was given.
HostedGame::~HostedGame() = default;

void HostedGame::decodeAhead(const Application& application, Size framePixels) {
    const FirstTextures first = application.firstTextures(framePixels);
    ahead_ = std::make_unique<TexturesAhead>(Files({folders_.assets}, folders_.data), first.files,
                                             first.pixelsPerUnit);
}

bool HostedGame::adoptContext() {
    // The old renderer goes first: the names that it frees may be handed out again in the new context.
    renderer_.reset();
    // `ahead_` is empty after the first context has taken it; a later renderer starts without
    // textures decoded ahead.
    renderer_ = Renderer::create(std::move(ahead_));
    return renderer_ != nullptr;
}

bool HostedGame::launch(std::unique_ptr<Application> application, Size framePixels) {
    // Made before the runtime, whose setup refers to it.
    audio_ = std::make_unique<HeldAudio>(openAudioDevice());
    runtime_.emplace(
        Runtime::Setup{{folders_.assets}, folders_.data, framePixels, *store_, *audio_, bridge_});
    return runtime_->launch(std::move(application));
}

bool HostedGame::isAnimating() const {
    // The director is asked only once there is a runtime; until then nothing moves and nothing has
    // ended.
    return runtime_ && director().isAnimating();
}

bool HostedGame::hasEnded() const {
    return runtime_ && director().hasEnded();
}

void HostedGame::enterBackground() {
    if (runtime_) runtime_->enterBackground();
}

void HostedGame::enterForeground() {
    if (runtime_) runtime_->enterForeground();
}

bool HostedGame::advance(double seconds) {
    return runtime_ && runtime_->advance(seconds) > 0;
}

double HostedGame::secondsUntilStep() const {
    // Before the launch a host is told to wait one whole step.
    return runtime_ ? runtime_->secondsUntilStep() : kStepSeconds;
}

void HostedGame::draw() {
    // Without a renderer the sound stays held too, because `release` is not reached.
    if (!runtime_ || !renderer_) return;
    renderer_->render(runtime_->draw(), surface_);
    audio_->release();
}

void HostedGame::touch(TouchPhase phase, int finger, Vec2 pixel) {
    if (!runtime_) return;
    const Size visible = director().visibleSize();
    const Vec2 location = Letterbox(surface_, visible).toDesign(pixel);
    // Only the start of a touch is tested. With a picture 640 units wide, a `Began` at x = -20 is
    // dropped, but an `Ended` there goes through, so a press that slid off the picture can still
    // finish.
    if (phase == TouchPhase::Began && !Rect{0, 0, visible.width, visible.height}.contains(location)) return;
    runtime_->touch(phase, std::array{TouchPoint{finger, location}});
}
