#pragma once

#include "core/prelude.hpp"

// What stands below this layer is its vocabulary, and needs no prefix.
namespace kit {
using namespace core;
}
