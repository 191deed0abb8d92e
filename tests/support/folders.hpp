#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace support {

/// The project's root: `assets` and `tests/data` are below it.
std::filesystem::path SourceFolder();

/// A new empty folder, removed with all it holds when this goes.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& path() const { return _path; }

    void Write(const std::filesystem::path& file, std::string_view content) const;
    /// Empty for a file that does not exist.
    std::string Read(const std::filesystem::path& file) const;

private:
    std::filesystem::path _path;
};

}  // namespace support
