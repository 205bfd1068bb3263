// The native methods of com.sugarorbit.GameSurface, through which a Java surface runs the game. The
// thread that has the GL context starts the game and draws it; touches and the life cycle may come on
// another, and wait for the next frame. tests/hosts/java has their declarations and a host.

#include <algorithm>
#include <array>
#include <cstdint>
#include <type_traits>
#include <utility>

#include "core/NativeEntry.h"
#include "engine/base/Log.h"
#include "hosts/android/Jni.h"
#include "hosts/android/Natives.h"
#include "hosts/common/HostedGame.h"

/// The start hook. The caller owns the application.
extern "C" JNIEXPORT engine::Application* sugarOrbitStart(JNIEnv*, jobject /*activity*/) {
    return native::createApplication().release();
}

namespace {

/// All that lives from `nativeStart` until the game ends.
struct GameSurface {
    explicit GameSurface(JNIEnv* env) : bridge(env) {}

    JniBridge bridge;
    engine::SurfaceFormat format;
    /// Held until the surface's size is known.
    std::unique_ptr<engine::Application> application;
    std::unique_ptr<HostedGame> game;
    std::optional<jlong> lastFrameNanos;
};

// Not destroyed when the process exits: by then its thread and its context are gone.
GameSurface* surface = nullptr;

void stop() {
    gameThread().release([] { delete std::exchange(surface, nullptr); });
    noteTheBackKey();
}

/// Runs a call that needs the GL context, unless another thread owns the game; that is refused.
template <class Call>
auto onGameThread(const char* name, const Call& call) {
    using Answer = decltype(call());
    const auto refuse = [name] {
        engine::logError("GameSurface.%s was called off the game's thread and is ignored.", name);
    };
    if constexpr (std::is_void_v<Answer>) {
        if (!gameThread().runHere(call)) refuse();
    } else {
        Answer answer{};
        if (!gameThread().runHere([&] { answer = call(); })) refuse();
        return answer;
    }
}

/// A clock may jump either way: the game takes at most a second from one frame to the next.
double secondsBetween(jlong earlierNanos, jlong laterNanos) {
    constexpr std::uint64_t kLongestStepNanos = 1'000'000'000;
    if (laterNanos <= earlierNanos) return 0;
    const std::uint64_t nanos =
        static_cast<std::uint64_t>(laterNanos) - static_cast<std::uint64_t>(earlierNanos);
    return static_cast<double>(std::min(nanos, kLongestStepNanos)) / 1e9;
}

/// A new game on the calling thread, which owns the game.
bool start(JNIEnv* env, jobject activity, jstring assetFolder, jstring dataFolder) {
    auto started = std::make_unique<GameSurface>(env);
    started->game =
        HostedGame::open({toString(env, assetFolder), toString(env, dataFolder)}, started->bridge);
    if (!started->game) {
        stop();
        return false;
    }
    started->application.reset(sugarOrbitStart(env, activity));
    started->format = started->application->surfaceFormat();
    surface = started.release();
    return true;
}

/// By the action codes of a MotionEvent: down, up, move, cancel.
constexpr std::array kTouchPhases{engine::TouchPhase::Began, engine::TouchPhase::Ended,
                                  engine::TouchPhase::Moved, engine::TouchPhase::Cancelled};

}  // namespace

extern "C" {

/// False when there are no assets, the store is in use, or yet another thread has taken the game over
/// meanwhile. A restarted activity finds its game running.
/// The calling thread is the game's from now on, once a call of the old one that is under way has returned.
JNIEXPORT jboolean JNICALL Java_com_sugarorbit_GameSurface_nativeStart(JNIEnv* env, jclass, jobject activity,
                                                                       jstring assetFolder,
                                                                       jstring dataFolder) {
    bool started = false;
    const bool adopted = gameThread().adopt([&] {
        if (surface && surface->game->hasEnded()) {
            stop();
            gameThread().adopt();
        }
        started = surface || start(env, activity, assetFolder, dataFolder);
    });
    return adopted && started;
}

/// The bits of red, green, blue, alpha, depth and stencil that the surface should have.
JNIEXPORT jintArray JNICALL Java_com_sugarorbit_GameSurface_nativeSurfaceFormat(JNIEnv* env, jclass) {
    return onGameThread("nativeSurfaceFormat", [env]() -> jintArray {
        if (!surface) return nullptr;
        const engine::SurfaceFormat& format = surface->format;
        const std::array<jint, 6> bits{format.red,   format.green, format.blue,
                                       format.alpha, format.depth, format.stencil};
        jintArray result = env->NewIntArray(bits.size());
        if (result) env->SetIntArrayRegion(result, 0, bits.size(), bits.data());
        return result;
    });
}

/// A context is current: the first, or one in place of a lost one.
JNIEXPORT jboolean JNICALL Java_com_sugarorbit_GameSurface_nativeSurfaceCreated(JNIEnv*, jclass) {
    return onGameThread("nativeSurfaceCreated", [] { return surface && surface->game->adoptContext(); });
}

/// The first call launches the game.
JNIEXPORT void JNICALL Java_com_sugarorbit_GameSurface_nativeSurfaceChanged(JNIEnv*, jclass, jint width,
                                                                            jint height) {
    onGameThread("nativeSurfaceChanged", [width, height] {
        gameThread().runWaiting();
        if (!surface || width <= 0 || height <= 0) return;
        const engine::Size pixels{static_cast<float>(width), static_cast<float>(height)};
        surface->game->resize(pixels);
        if (surface->application && !surface->game->launch(std::move(surface->application), pixels)) stop();
        noteTheBackKey();
    });
}

/// Runs the game up to this time and draws it. False once the game has ended.
JNIEXPORT jboolean JNICALL Java_com_sugarorbit_GameSurface_nativeDrawFrame(JNIEnv*, jclass,
                                                                           jlong frameNanos) {
    return onGameThread("nativeDrawFrame", [frameNanos] {
        gameThread().runWaiting();
        if (surface && surface->game->hasEnded()) stop();
        if (!surface) return false;
        const double seconds = secondsBetween(surface->lastFrameNanos.value_or(frameNanos), frameNanos);
        surface->lastFrameNanos = frameNanos;
        surface->game->advance(seconds);
        surface->game->draw();
        noteTheBackKey();
        return true;
    });
}

JNIEXPORT void JNICALL Java_com_sugarorbit_GameSurface_nativeTouch(JNIEnv*, jclass, jint action, jint finger,
                                                                   jfloat x, jfloat y) {
    if (action < 0 || action >= std::ssize(kTouchPhases)) return;
    gameThread().run([phase = kTouchPhases[action], finger, x, y] {
        if (surface) surface->game->touch(phase, finger, {x, y});
    });
}

JNIEXPORT void JNICALL Java_com_sugarorbit_GameSurface_nativeEnterBackground(JNIEnv*, jclass) {
    gameThread().run([] {
        if (surface) surface->game->enterBackground();
    });
}

JNIEXPORT void JNICALL Java_com_sugarorbit_GameSurface_nativeEnterForeground(JNIEnv*, jclass) {
    gameThread().run([] {
        if (!surface) return;
        surface->lastFrameNanos.reset();
        surface->game->enterForeground();
    });
}

}  // extern "C"
