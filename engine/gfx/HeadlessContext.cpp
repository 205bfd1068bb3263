/*
 * Sets up EGL without a window system: a surfaceless display, a pbuffer of the asked size and an
 * OpenGL ES 2 context, made current as the last step of opening. Any step that fails ends the
 * opening, and the destructor then frees only the handles that were obtained.
 */
#include "engine/gfx/HeadlessContext.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include "engine/base/Log.h"

namespace engine {
namespace {

// clang-format off
constexpr EGLint kFormat[] = {
    EGL_SURFACE_TYPE, EGL_PBUFFER_BIT,
    EGL_RENDERABLE_TYPE, EGL_OPENGL_ES2_BIT,
    EGL_RED_SIZE, 8, EGL_GREEN_SIZE, 8, EGL_BLUE_SIZE, 8, EGL_ALPHA_SIZE, 8,
    EGL_NONE};
// clang-format on
constexpr EGLint kVersion[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};

}  // namespace

std::unique_ptr<HeadlessContext> HeadlessContext::create(Size pixels) {
    std::unique_ptr<HeadlessContext> context(new HeadlessContext);
    if (context->open(pixels)) return context;
    // The error is read before the half-opened context is destroyed, since the EGL calls of its
    // destructor would replace it.
    logError("Cannot draw without a display: EGL error 0x%04X", eglGetError());
    return nullptr;
}

bool HeadlessContext::open(Size pixels) {
    display_ = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (!eglInitialize(display_, nullptr, nullptr)) return false;
    EGLConfig config = nullptr;
    EGLint count = 0;
    // Finding no match is not an error to EGL, so the count has to be checked as well.
    if (!eglChooseConfig(display_, kFormat, &config, 1, &count) || count == 0) return false;

    const EGLint size[] = {EGL_WIDTH, static_cast<EGLint>(pixels.width), EGL_HEIGHT,
                           static_cast<EGLint>(pixels.height), EGL_NONE};
    surface_ = eglCreatePbufferSurface(display_, config, size);
    if (!surface_) return false;
    context_ = eglCreateContext(display_, config, EGL_NO_CONTEXT, kVersion);
    return context_ && makeCurrent();
}

// The display stays initialised: the whole process shares it.
HeadlessContext::~HeadlessContext() {
    // EGL puts off destroying what is current, so this context is let go first. Another one that
    // is current on this thread stays so.
    if (eglGetCurrentContext() == context_) {
        eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    }
    if (context_) eglDestroyContext(display_, context_);
    if (surface_) eglDestroySurface(display_, surface_);
}

bool HeadlessContext::makeCurrent() const {
    return eglMakeCurrent(display_, surface_, surface_, context_);
}

}  // namespace engine
