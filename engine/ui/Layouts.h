#pragma once

#include <memory>
#include <string_view>

#include "engine/ui/Widgets.h"

namespace engine {

/// Builds widget trees from layout files (see docs/CONTENT.md), and caches what it has read.
class Layouts {
public:
    Layouts();
    ~Layouts();

    /// A new tree, left to the release pool. A file that cannot be read is logged and gives an empty panel.
    Panel* load(std::string_view file);
    void purge();

private:
    struct State;
    std::unique_ptr<State> state_;
};

Layouts& layouts();

}  // namespace engine
