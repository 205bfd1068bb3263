#pragma once

#include <string>

namespace playtest {

/// What is wrong with the running game, or "". It looks at what has to hold after every step: the
/// currencies, the balls and the number of live objects.
std::string brokenInvariant();

}  // namespace playtest
