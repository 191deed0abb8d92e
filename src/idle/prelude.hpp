#pragma once

#include "kit/prelude.hpp"

// What stands below this layer is its vocabulary, and needs no prefix.
namespace idle {
using namespace kit;
}
