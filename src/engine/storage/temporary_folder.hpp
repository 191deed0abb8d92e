#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

/// A new empty folder, removed with all it holds when this goes: scratch space for tests and tools.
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

}  // namespace engine
