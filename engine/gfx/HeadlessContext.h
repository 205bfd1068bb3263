#pragma once

#include <memory>

#include "engine/base/Geometry.h"

namespace engine {

/// An OpenGL ES 2 context that draws into memory.
class HeadlessContext {
public:
    /// The new context is the current one. Null, with the reason logged, when none can be had.
    static std::unique_ptr<HeadlessContext> create(Size pixels);
    HeadlessContext(const HeadlessContext&) = delete;
    HeadlessContext& operator=(const HeadlessContext&) = delete;
    ~HeadlessContext();

    bool makeCurrent() const;

private:
    HeadlessContext() = default;
    bool open(Size pixels);

    void* display_ = nullptr;
    void* surface_ = nullptr;
    void* context_ = nullptr;
};

}  // namespace engine
