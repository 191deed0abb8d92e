/*
 * Hands out the source path that the build compiles in.
 */
#include "support/folders.hpp"

namespace support {

std::filesystem::path SourceFolder() {
    return DAUBERY_SOURCE;
}

}  // namespace support
