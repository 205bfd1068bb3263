#include "tests/support/Game.h"
