#pragma once

#include <cstdint>

namespace engine {

/// In bytes.
struct MemoryUse {
    std::uint64_t allocated = 0;  ///< handed out by the allocator, large blocks included
    std::uint64_t reserved = 0;   ///< all that the process holds in memory
    std::uint64_t heap = 0;       ///< the part of `allocated` that is ordinary objects
};

MemoryUse MeasureMemoryUse();

/// How many `Object`s there are, in the scene or out of it.
std::size_t CountObjects();

}  // namespace engine
