#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

struct StorageError : std::runtime_error {
    using runtime_error::runtime_error;
};

enum class Durability {
    Kill,     ///< survives the end of the process; costs about 20 us
    Ordered,  ///< after a power cut, common file systems hold the old content or the new
    Synced,   ///< is on the disk
};

enum class WriteStep { Open, Write, Sync, Close, Replace, Done };

/// Called before each step of a write. A result other than 0 makes that step fail with that `errno`.
using WriteProbe = std::function<int(WriteStep, const std::filesystem::path&)>;

/// Gives the file new content all at once, making its folders where needed; throws `StorageError`.
void ReplaceFile(const std::filesystem::path& path, std::string_view content, Durability durability,
                 const WriteProbe& probe = {});

/// The bytes of a regular file; nothing when it cannot be read.
std::optional<std::string> TryReadFile(const std::filesystem::path& path);

/// Claims a data folder for this process until it is destroyed or the process ends, writing nothing there.
class FolderLock {
public:
    /// Throws `StorageError` when another process has the folder. One that cannot be opened needs no lock.
    explicit FolderLock(const std::filesystem::path& folder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

private:
    int _descriptor = -1;
};

}  // namespace engine
