#include "core/NativeEntry.h"
