#pragma once

#include "engine/prelude.hpp"

// What stands below this layer is its vocabulary, and needs no prefix.
namespace core {
using namespace engine;
}
