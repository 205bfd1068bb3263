#pragma once

// All that a screen of the game works with.

#include "engine/anim/Armature.h"
#include "engine/anim/Particles.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/text/BitmapLabel.h"
#include "engine/text/Label.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/Widgets.h"
