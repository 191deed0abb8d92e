#pragma once

#include <cstdint>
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

/// Gives `folder / name` new content all at once, making the folders of `name` where needed; throws
/// `StorageError`. `folder` may be reached through links, but nothing below it is: not a folder of `name`,
/// not the file, and not its draft NAME.new, which is made anew and is never anything but a file of its own.
void ReplaceFile(const std::filesystem::path& folder, const std::filesystem::path& name,
                 std::string_view content, Durability durability, const WriteProbe& probe = {});

/// Renames `from` to `to`, both below `folder` as for `ReplaceFile`, unless something stands at `to`: then it
/// returns false. A `from` that is not there is no error. Throws `StorageError`.
bool RenameFile(const std::filesystem::path& folder, const std::filesystem::path& from,
                const std::filesystem::path& to);

/// The bytes of a regular file; nothing when it cannot be read.
std::optional<std::string> TryReadFile(const std::filesystem::path& path);

/// What stands where one of the program's own files should be.
enum class Found {
    Nothing,     ///< not there
    Content,     ///< a regular file, read whole
    Stranger,    ///< a link, folder, pipe, device or socket, or a file too large to read; never read
    Unreadable,  ///< there, but the system gives none of its bytes: no right to read it, a failing disk
};

struct FileRead {
    Found found = Found::Nothing;
    std::string bytes;
    /// What stands there, as in "is a link", or the system's reason for refusing it.
    std::string why;
};

/// Reads a regular file of at most `largest` bytes, judging it by its metadata before reading a byte. It
/// never follows a link that stands in the file's place, and never waits on a pipe or device.
FileRead ReadOwnFile(const std::filesystem::path& path, std::uintmax_t largest);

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
