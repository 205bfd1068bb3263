// The native methods of com.sugarorbit.Probe.

#include <GLES2/gl2.h>

#include <array>

#include "engine/Engine.h"
#include "engine/app/HostBridge.h"
#include "engine/gfx/HeadlessContext.h"
#include "engine/io/Store.h"
#include "hosts/android/Jni.h"

using namespace engine;

namespace {

/// Each thread that draws has a context of its own, as on a device.
thread_local HeadlessContext* context = nullptr;

// Depth-first search that tries a node before its children and returns the first match in child
// order. A hidden node ends the search of its whole branch, so a visible child under it is not
// found. `node` must not be null.
template <class T, class Test>
T* findShown(Node* node, const Test& matches) {
    if (!node->isVisible()) return nullptr;
    if (T* typed = dynamic_cast<T*>(node); typed && matches(*typed)) return typed;
    for (Node* child : node->children()) {
        if (T* found = findShown<T>(child, matches)) return found;
    }
    return nullptr;
}

}  // namespace

extern "C" {

JNIEXPORT jboolean JNICALL Java_com_sugarorbit_Probe_replaceContext(JNIEnv*, jclass, jint width,
                                                                    jint height) {
    // The old context goes before the new one is made, so a thread holds at most one. When
    // creation fails, the pointer is left null and the answer is false.
    delete context;
    context = HeadlessContext::create({static_cast<float>(width), static_cast<float>(height)}).release();
    return context != nullptr;
}

// An order-dependent checksum of the frame rather than a count; alpha is left out and the unsigned
// sum may wrap. Two pixels whose channels add up to 10 and 20 give 10 * 31 + 20 = 330, and swapped
// they give 630.
JNIEXPORT jint JNICALL Java_com_sugarorbit_Probe_drawnPixels(JNIEnv*, jclass) {
    const Size frame = director().framePixels();
    std::vector<Color> pixels(frame.width * frame.height);
    glReadPixels(0, 0, frame.width, frame.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    std::uint32_t sum = 0;
    for (const Color pixel : pixels) sum = sum * 31 + pixel.r + pixel.g + pixel.b;
    return static_cast<jint>(sum);
}

JNIEXPORT jfloatArray JNICALL Java_com_sugarorbit_Probe_locate(JNIEnv* env, jclass, jint tag) {
    const auto* button =
        findShown<Button>(director().runningScene(), [&](Node& each) { return each.tag() == tag; });
    if (!button) return nullptr;
    const Size frame = director().framePixels();
    // One factor serves both axes: a frame 960 wide over a visible width of 480 doubles x and y
    // alike.
    const Vec2 middle =
        button->toWorld(button->size().center()) * (frame.width / director().visibleSize().width);
    // The frame's y is turned over, so that it counts down from the top edge.
    const std::array place{middle.x, frame.height - middle.y};
    jfloatArray result = env->NewFloatArray(place.size());
    env->SetFloatArrayRegion(result, 0, place.size(), place.data());
    return result;
}

JNIEXPORT jboolean JNICALL Java_com_sugarorbit_Probe_showsText(JNIEnv* env, jclass, jstring text) {
    const std::string wanted = toString(env, text);
    return findShown<Label>(director().runningScene(), [&](Label& each) { return each.text() == wanted; }) !=
           nullptr;
}

JNIEXPORT jint JNICALL Java_com_sugarorbit_Probe_saved(JNIEnv* env, jclass, jstring key) {
    return store().getInt(toString(env, key));
}

JNIEXPORT jboolean JNICALL Java_com_sugarorbit_Probe_bridgeHas(JNIEnv* env, jclass, jstring classPath,
                                                               jstring name, jstring signature) {
    // The temporary strings live until the end of the whole expression, so their pointers stay
    // valid throughout the call to `has`.
    return host().has(
        {toString(env, classPath).c_str(), toString(env, name).c_str(), toString(env, signature).c_str()});
}

}  // extern "C"
