/*
 * Counts each thread's own allocations through AddressSanitizer's malloc hook; built without it,
 * the count stays 0.
 */
#include "support/allocations.hpp"

#include <cstddef>

namespace {
thread_local int allocations = 0;
}

#ifdef __SANITIZE_ADDRESS__
extern "C" void __sanitizer_malloc_hook(const volatile void*, std::size_t) {
    ++allocations;
}
#endif

int support::Allocations() {
    return allocations;
}
