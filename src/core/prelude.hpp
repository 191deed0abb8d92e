#pragma once

#include "core/modules/module.hpp"
#include "core/modules/scene_initializer.hpp"
#include "core/signals/signal.hpp"
#include "engine/prelude.hpp"

// What stands below this layer is its vocabulary, and needs no prefix.
namespace core {
using namespace engine;
}
