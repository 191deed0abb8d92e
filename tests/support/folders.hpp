#pragma once

#include <filesystem>

#include "engine/storage/temporary_folder.hpp"

namespace support {

using engine::TemporaryFolder;

/// The project's root: `assets` and `tests/data` are below it.
std::filesystem::path SourceFolder();

}  // namespace support
