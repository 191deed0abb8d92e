#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct StorageError : std::runtime_error {
    explicit StorageError(const std::string& what, std::string cause = {})
        : runtime_error(what), cause(cause.empty() ? what : std::move(cause)) {}

    /// Why, without the file: the same for every file that fails for one reason, such as a full disk.
    std::string cause;
};

enum class Durability {
    Kill,     ///< survives the end of the process; costs about 20 us
    Ordered,  ///< after a power cut, common file systems hold the old content or the new
    Synced,   ///< is on the disk
};

enum class WriteStep { Open, Write, Sync, Close, Replace, Done };

/// Called before each step of a write. A result other than 0 makes that step fail with that `errno`.
using WriteProbe = std::function<int(WriteStep, const std::filesystem::path&)>;

/// What stands where one of the program's own files should be.
enum class Found {
    Nothing,     ///< not there
    Content,     ///< a regular file, read whole
    Stranger,    ///< a link, folder, pipe, device or socket, or a file too large to read; never read
    Unreadable,  ///< there, but the system gives none of its bytes: no right to read it, a failing disk, or
                 ///< a link in place of one of its folders
};

struct FileRead {
    Found found = Found::Nothing;
    std::string bytes;
    /// What stands there, as in "is a link", or the system's reason for refusing it.
    std::string why;
};

/// One entry of a folder, as it stands: a link is not followed, but says whether it leads to a folder.
struct FolderEntry {
    std::string name;
    std::filesystem::file_type type = std::filesystem::file_type::none;
    bool leadsToFolder = false;
};

/// What a folder holds, sorted by name, or why it cannot be listed.
struct FolderList {
    Found found = Found::Nothing;  ///< never `Stranger`
    std::vector<FolderEntry> entries;
    std::string why;
};

/// The one way into the program's data folder. The folder itself may be reached through a link, and may be
/// missing until something is written; nothing below it is followed. Each path below it is opened folder by
/// folder, relative to the folder, refusing a link in place of a folder or of the file. What is opened is
/// judged by what it is, so a pipe or device is never waited on and never written to.
///
/// Names are relative, and never leave the folder: one that would is a `std::invalid_argument`. The folder
/// is kept open; where it has been deleted since, a write opens it anew, or makes it again, so that a folder
/// that is deleted while the program runs is written all the same.
class DataFolder {
public:
    explicit DataFolder(std::filesystem::path folder);
    /// A copy opens the folder for itself.
    DataFolder(const DataFolder& other);
    DataFolder& operator=(const DataFolder& other);
    ~DataFolder();

    const std::filesystem::path& path() const { return _folder; }

    /// Reads a regular file of at most `largest` bytes, judging it by its metadata before reading a byte.
    FileRead Read(const std::filesystem::path& name, std::uintmax_t largest) const;

    /// Gives the file new content all at once, making its folders where needed; throws `StorageError`. Its
    /// draft NAME.new is made anew and is never anything but a file of its own. Anything but a file that
    /// stands in the way, at the draft's place or the file's, is set aside: the result says what was, one
    /// line for each.
    std::vector<std::string> Replace(const std::filesystem::path& name, std::string_view content,
                                     Durability durability, const WriteProbe& probe = {}) const;

    /// Renames `from` to `to`, in the same folder, unless something stands at `to`: then it returns false.
    /// A `from` that is not there is no error. Throws `StorageError`.
    bool Rename(const std::filesystem::path& from, const std::filesystem::path& to) const;

    /// Keeps what stands at `name` as NAME.damaged, or the first of NAME.damaged2, NAME.damaged3... that is
    /// free or already holds the same. A regular file of at most `largest` bytes is copied, so that it is
    /// never missing; anything else is renamed unread. Returns the name that it is kept as, or nothing where
    /// nothing stands there. Throws `StorageError`, also where it is there but cannot be read. `probe` sees
    /// the writing of a copy.
    std::filesystem::path SetAside(const std::filesystem::path& name, std::uintmax_t largest,
                                   const WriteProbe& probe = {}) const;

    /// Adds `text` to the end of a regular file, making it and its folders where missing. Anything else that
    /// stands there is set aside first: the result says what was, one line for each. Throws `StorageError`.
    std::vector<std::string> Append(const std::filesystem::path& name, std::string_view text) const;

    /// The entries of a folder below this one, or of this one itself for "". A link in place of it or of one
    /// of its folders makes it `Unreadable`.
    FolderList List(const std::filesystem::path& name) const;

    /// Lets a test stand for a system that lacks the rename that replaces nothing: a result other than 0
    /// is taken as its answer.
    std::function<int()> renameProbe;

private:
    /// The folder, open; -1 where it cannot be had.
    int Top(bool make) const;

    std::filesystem::path _folder;
    mutable int _top = -1;
};

/// Claims a data folder for this process until it is destroyed or the process ends, writing nothing there.
class FolderLock {
public:
    /// Throws `StorageError` when another process has the folder, which it makes where missing. One that
    /// cannot be opened needs no lock.
    explicit FolderLock(const DataFolder& folder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

private:
    int _descriptor = -1;
};

}  // namespace engine
