#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

/// The bytes of a regular file, such as an asset; nothing when it cannot be read. What lies in the data
/// folder is read through `DataFolder`.
std::optional<std::string> TryReadFile(const std::filesystem::path& path);

}  // namespace engine
