#pragma once

#include "idle/prelude.hpp"

// What stands below this layer is its vocabulary, and needs no prefix.
namespace game {
using namespace idle;
}
