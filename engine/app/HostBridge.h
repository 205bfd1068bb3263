#pragma once

#include <initializer_list>

#include "engine/base/Exported.h"

namespace engine {

/// A static method of the host application, named as JNI names it.
struct HostMethod {
    const char* classPath;
    const char* name;
    const char* signature;
};

/// The game's way of calling its host. A host never answers from inside a call: it makes its own
/// call into the game on a later frame. A host in C++ derives its own.
class SUGAR_ORBIT_API HostBridge {
public:
    // Out of line, so that the library holds the one table of its virtual functions.
    virtual ~HostBridge();

    virtual bool has(const HostMethod& method) = 0;
    virtual void callVoid(const HostMethod& method, std::initializer_list<int> arguments) = 0;
    virtual int callInt(const HostMethod& method) = 0;
};

HostBridge& host();

}  // namespace engine
