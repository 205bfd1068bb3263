#include "hosts/common/HostedGame.h"

#include <array>

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/gfx/GpuTextures.h"
#include "engine/io/Files.h"
#include "engine/scene/Director.h"

using namespace engine;

std::unique_ptr<HostedGame> HostedGame::open(const Folders& folders, HostBridge& bridge) {
    if (!Files({folders.assets}, folders.data).locate("pictures.json")) {
        logError("The game's assets are not in %s.", folders.assets.c_str());
        return nullptr;
    }
    std::unique_ptr<Store> store = Store::open(folders.data);
    return std::unique_ptr<HostedGame>(store ? new HostedGame(folders, std::move(store), bridge) : nullptr);
}

HostedGame::HostedGame(Folders folders, std::unique_ptr<Store> store, HostBridge& bridge)
    : folders_(std::move(folders)), bridge_(bridge), store_(std::move(store)) {}

HostedGame::~HostedGame() = default;

void HostedGame::decodeAhead(const Application& application, Size framePixels) {
    const FirstTextures first = application.firstTextures(framePixels);
    ahead_ = std::make_unique<TexturesAhead>(Files({folders_.assets}, folders_.data), first.files,
                                             first.pixelsPerUnit);
}

bool HostedGame::adoptContext() {
    // The old renderer goes first: the names that it frees may be handed out again in the new context.
    renderer_.reset();
    renderer_ = Renderer::create(std::move(ahead_));
    return renderer_ != nullptr;
}

bool HostedGame::launch(std::unique_ptr<Application> application, Size framePixels) {
    audio_ = openAudioDevice();
    runtime_.emplace(
        Runtime::Setup{{folders_.assets}, folders_.data, framePixels, *store_, *audio_, bridge_});
    return runtime_->launch(std::move(application));
}

bool HostedGame::isAnimating() const {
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
    return runtime_ ? runtime_->secondsUntilStep() : kStepSeconds;
}

void HostedGame::draw() {
    if (runtime_ && renderer_) renderer_->render(runtime_->draw(), surface_);
}

void HostedGame::touch(TouchPhase phase, int finger, Vec2 pixel) {
    if (!runtime_) return;
    const Size visible = director().visibleSize();
    const Vec2 location = Letterbox(surface_, visible).toDesign(pixel);
    if (phase == TouchPhase::Began && !Rect{0, 0, visible.width, visible.height}.contains(location)) return;
    runtime_->touch(phase, std::array{TouchPoint{finger, location}});
}
