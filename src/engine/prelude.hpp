#pragma once

// What nearly every component needs.

#include "engine/assets/class.hpp"
#include "engine/math/color.hpp"
#include "engine/math/math.hpp"
#include "engine/math/random.hpp"
#include "engine/routines/routine.hpp"
#include "engine/runtime/service.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/event.hpp"
#include "engine/scene/handler.hpp"
#include "engine/scene/ref.hpp"
#include "engine/scene/scene.hpp"
#include "engine/time/time.hpp"
#include "engine/tween/tween.hpp"
