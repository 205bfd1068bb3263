#pragma once

#include <initializer_list>

namespace engine {

/// A static method of the host application, named as JNI names it.
struct HostMethod {
    const char* classPath;
    const char* name;
    const char* signature;
};

/// The game's way of calling its host. A host never answers from inside a call: it makes its own
/// call into the game on a later frame.
class HostBridge {
public:
    virtual ~HostBridge() = default;

    virtual bool has(const HostMethod& method) = 0;
    virtual void callVoid(const HostMethod& method, std::initializer_list<int> arguments) = 0;
    virtual int callInt(const HostMethod& method) = 0;
};

HostBridge& host();

}  // namespace engine
