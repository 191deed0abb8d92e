/*
 * Makes a uniquely named folder under the system's temporary path, resolves file paths against it
 * for writing and reading, and deletes the whole tree on destruction.
 */
#include "engine/storage/temporary_folder.hpp"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace engine {

TemporaryFolder::TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "daubery-XXXXXX";
    // `mkdtemp` fills in the six X's in place, so `pattern` is the real path only after this call.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make " + pattern);
    _path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    // The error code keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(_path, ignored);
}

void TemporaryFolder::Write(const std::filesystem::path& file, std::string_view content) const {
    std::filesystem::create_directories((_path / file).parent_path());
    std::ofstream(_path / file, std::ios::binary) << content;
}

std::string TemporaryFolder::Read(const std::filesystem::path& file) const {
    std::ostringstream content;
    content << std::ifstream(_path / file, std::ios::binary).rdbuf();
    return content.str();
}

}  // namespace engine
