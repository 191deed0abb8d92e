/*
 * Loads a whole file with one read into a buffer sized beforehand.
 */
#include "engine/storage/files.hpp"

#include <fstream>

namespace engine {

std::optional<std::string> TryReadFile(const std::filesystem::path& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error) return {};
    std::string bytes(static_cast<std::size_t>(size), '\0');
    std::ifstream stream(path, std::ios::binary);
    // Also fails when the open failed or the file has shrunk; an empty file succeeds.
    if (!stream.read(bytes.data(), std::ssize(bytes))) return {};
    return bytes;
}

}  // namespace engine
