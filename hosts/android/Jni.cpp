/*
 * Carries the game's calls to static Java methods, and turns Java strings into C++ ones. Each call
 * looks its method up afresh through a `StaticMethod` on the stack, which finds the class, makes
 * the call and clears what it threw. A method that is not found makes `callVoid` do nothing and
 * `callInt` answer `kNoAnswer`.
 */
#include "hosts/android/Jni.h"

#include <vector>

#include "engine/base/Log.h"

namespace {

// A Java method that itself returns -1 looks the same to the caller as a missing one.
constexpr int kNoAnswer = -1;

/// A static method, looked up for one call. A frame may make any number of calls before it returns to
/// Java, so the reference to the class is let go at once.
class StaticMethod {
public:
    StaticMethod(JavaVM* machine, const engine::HostMethod& method) : name_(method.name) {
        // A `JNIEnv` is good for one thread only, so the machine is asked for the current one. On
        // a thread that is not attached to Java, the method counts as missing.
        if (machine->GetEnv(reinterpret_cast<void**>(&env_), JNI_VERSION_1_6) != JNI_OK) return;
        owner_ = env_->FindClass(method.classPath);
        if (owner_) id_ = env_->GetStaticMethodID(owner_, method.name, method.signature);
        // A failed lookup leaves a Java exception pending, which would upset the JNI calls that
        // follow.
        env_->ExceptionClear();
    }
    StaticMethod(const StaticMethod&) = delete;
    StaticMethod& operator=(const StaticMethod&) = delete;
    ~StaticMethod() {
        if (owner_) env_->DeleteLocalRef(owner_);
    }

    bool exists() const { return id_ != nullptr; }

    void callVoid(const std::vector<jvalue>& arguments) const {
        env_->CallStaticVoidMethodA(owner_, id_, arguments.data());
        caughtException();
    }

    int callInt() const {
        const jint answer = env_->CallStaticIntMethod(owner_, id_);
        return caughtException() ? kNoAnswer : answer;
    }

private:
    bool caughtException() const {
        if (!env_->ExceptionCheck()) return false;
        env_->ExceptionClear();
        engine::logError("The host's %s threw an exception.", name_);
        return true;
    }

    const char* name_;
    JNIEnv* env_ = nullptr;
    jclass owner_ = nullptr;
    jmethodID id_ = nullptr;
};

}  // namespace

std::string toString(JNIEnv* env, jstring text) {
    if (!text) return {};
    std::string result(env->GetStringUTFLength(text), '\0');
    // The buffer is sized in bytes, but the region is counted in UTF-16 units: 2 and 1 for "é".
    env->GetStringUTFRegion(text, 0, env->GetStringLength(text), result.data());
    return result;
}

bool JniBridge::has(const engine::HostMethod& method) {
    return StaticMethod(machine_, method).exists();
}

void JniBridge::callVoid(const engine::HostMethod& method, std::initializer_list<int> arguments) {
    std::vector<jvalue> values;
    for (const int argument : arguments) values.push_back({.i = argument});
    if (const StaticMethod target(machine_, method); target.exists()) target.callVoid(values);
}

int JniBridge::callInt(const engine::HostMethod& method) {
    const StaticMethod target(machine_, method);
    return target.exists() ? target.callInt() : kNoAnswer;
}
