#include "engine/base/Geometry.h"
