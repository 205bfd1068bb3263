#pragma once

/// Marks a call that a host makes into the game's library. Everything else is hidden inside it.
#define SUGAR_ORBIT_API [[gnu::visibility("default")]]
