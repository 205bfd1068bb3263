#pragma once

#include <jni.h>

#include <string>

#include "engine/app/HostBridge.h"

/// The text of a Java string; empty for null.
std::string toString(JNIEnv* env, jstring text);

/// Calls static methods of the host's Java classes. An exception that one throws is logged and goes no
/// further.
class JniBridge : public engine::HostBridge {
public:
    explicit JniBridge(JNIEnv* env) { env->GetJavaVM(&machine_); }

    bool has(const engine::HostMethod& method) override;
    void callVoid(const engine::HostMethod& method, std::initializer_list<int> arguments) override;
    /// -1 when the method is missing or throws.
    int callInt(const engine::HostMethod& method) override;

private:
    JavaVM* machine_ = nullptr;
};
