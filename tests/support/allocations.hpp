#pragma once

namespace support {

/// The allocations made on this thread so far, as AddressSanitizer sees them: replacing `operator new`
/// instead would blunt its checks. Counted only in a build with it; test with `countsAllocations`.
int Allocations();

#ifdef __SANITIZE_ADDRESS__
inline constexpr bool countsAllocations = true;
#else
inline constexpr bool countsAllocations = false;
#endif

}  // namespace support
