#include "tests/support/Stage.h"
