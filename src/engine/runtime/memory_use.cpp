#include "engine/runtime/memory_use.hpp"

#include <malloc.h>
#include <unistd.h>

#include <fstream>

namespace engine {

MemoryUse MeasureMemoryUse() {
    std::uint64_t mappedPages = 0;
    std::uint64_t residentPages = 0;
    std::ifstream("/proc/self/statm") >> mappedPages >> residentPages;
    const auto heap = mallinfo2();
    return {.allocated = std::uint64_t{heap.uordblks} + heap.hblkhd,
            .reserved = residentPages * static_cast<std::uint64_t>(sysconf(_SC_PAGESIZE)),
            .heap = heap.uordblks};
}

}  // namespace engine
