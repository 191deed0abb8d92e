#include "engine/runtime/memory_use.hpp"

#include <malloc.h>
#include <unistd.h>

#include <fstream>

#ifdef __SANITIZE_ADDRESS__
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace engine {

MemoryUse MeasureMemoryUse() {
    std::uint64_t mappedPages = 0;
    std::uint64_t residentPages = 0;
    std::ifstream("/proc/self/statm") >> mappedPages >> residentPages;
    auto heap = mallinfo2();
#ifdef __SANITIZE_ADDRESS__
    // The sanitizer brings its own allocator, of which the C library knows nothing.
    heap.uordblks = __sanitizer_get_current_allocated_bytes();
#endif
    return {.allocated = std::uint64_t{heap.uordblks} + heap.hblkhd,
            .reserved = residentPages * static_cast<std::uint64_t>(sysconf(_SC_PAGESIZE)),
            .heap = heap.uordblks};
}

}  // namespace engine
