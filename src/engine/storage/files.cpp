#include "engine/storage/files.hpp"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <utility>

namespace engine {
namespace {

namespace fs = std::filesystem;

int OpenFolder(const fs::path& folder) {
    return open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

/// Owns a file descriptor. Closing it leaves `errno` as it was, for the error that came before.
class Descriptor {
public:
    explicit Descriptor(int value = -1) : _value(value) {}
    Descriptor(Descriptor&& other) noexcept : _value(std::exchange(other._value, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept {
        std::swap(_value, other._value);
        return *this;
    }
    ~Descriptor() {
        const int error = errno;
        if (_value >= 0) close(_value);
        errno = error;
    }

    explicit operator bool() const { return _value >= 0; }
    int get() const { return _value; }
    int Close() { return close(std::exchange(_value, -1)); }

private:
    int _value;
};

/// The folder that holds `name` below `folder`, made where missing if `make`; empty, with `errno` set, where
/// it cannot be had. Below `folder`, a link in place of a folder is not followed: that is `ELOOP`.
Descriptor OpenFolderOf(const fs::path& folder, const fs::path& name, bool make) {
    const fs::path top = folder.empty() ? fs::path(".") : folder;
    Descriptor current(OpenFolder(top));
    if (!current && errno == ENOENT && make) {
        std::error_code error;
        fs::create_directories(top, error);
        current = Descriptor(OpenFolder(top));
    }
    for (const fs::path& part : name.parent_path()) {
        if (!current) break;
        const auto enter = [&] {
            return openat(current.get(), part.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        };
        int next = enter();
        if (next < 0 && errno == ENOENT && make &&
            (mkdirat(current.get(), part.c_str(), 0777) == 0 || errno == EEXIST))
            next = enter();
        struct stat status {};
        if (next < 0 && errno == ENOTDIR &&
            fstatat(current.get(), part.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0)
            errno = S_ISLNK(status.st_mode) ? ELOOP : ENOTDIR;
        current = Descriptor(next);
    }
    return current;
}

std::string Reason(int error) {
    if (error == ELOOP) return "a link stands in place of one of its folders, and none is followed";
    return std::strerror(error);
}

int WriteAll(int descriptor, std::string_view content) {
    while (!content.empty()) {
        const auto written = write(descriptor, content.data(), content.size());
        if (written < 0 && errno != EINTR) return -1;
        if (written > 0) content.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

/// Renaming over a file makes ext4 go to the disk, which takes eight times as long as swapping the two.
int MoveIntoPlace(int folder, const std::string& draft, const std::string& file, Durability durability) {
    if (durability != Durability::Kill ||
        renameat2(folder, draft.c_str(), folder, file.c_str(), RENAME_EXCHANGE) != 0)
        return renameat(folder, draft.c_str(), folder, file.c_str());
    unlinkat(folder, draft.c_str(), 0);
    return 0;
}

/// Empty for a regular file of at most `largest` bytes; otherwise what stands there.
std::string StrangerIn(const struct stat& status, std::uintmax_t largest) {
    switch (status.st_mode & S_IFMT) {
        case S_IFREG: break;
        case S_IFLNK: return "is a link";
        case S_IFDIR: return "is a folder";
        case S_IFIFO: return "is a pipe";
        case S_IFSOCK: return "is a socket";
        default: return "is a device";
    }
    if (static_cast<std::uintmax_t>(status.st_size) <= largest) return {};
    return fmt::format("holds {} bytes, more than the {} that it may", status.st_size, largest);
}

FileRead Refused(int error) {
    if (error == ENOENT || error == ENOTDIR) return {};
    if (error == ELOOP) return {Found::Stranger, {}, "is a link"};
    return {Found::Unreadable, {}, std::strerror(error)};
}

}  // namespace

void ReplaceFile(const fs::path& folder, const fs::path& name, std::string_view content,
                 Durability durability, const WriteProbe& probe) {
    const fs::path path = folder / name;
    const std::string file = name.filename();
    const std::string draft = file + ".new";
    Descriptor home;
    Descriptor descriptor;
    const auto take = [&](WriteStep step, auto action) {
        int error = probe ? probe(step, path) : 0;
        if (error == 0 && action() < 0) error = errno;
        if (error == 0) return;
        descriptor = Descriptor();
        if (home) unlinkat(home.get(), draft.c_str(), 0);
        throw StorageError(fmt::format("cannot write {}: {}", path.string(), Reason(error)));
    };

    take(WriteStep::Open, [&] {
        home = OpenFolderOf(folder, name, /*make=*/true);
        if (!home) return -1;
        // A stale draft goes, whatever it is: unlinking a link leaves what it points to. A folder stays, and
        // fails the open, which takes nothing that stands there.
        unlinkat(home.get(), draft.c_str(), 0);
        descriptor = Descriptor(
            openat(home.get(), draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
        return descriptor ? 0 : -1;
    });
    take(WriteStep::Write, [&] { return WriteAll(descriptor.get(), content); });
    if (durability == Durability::Synced) take(WriteStep::Sync, [&] { return fsync(descriptor.get()); });
    take(WriteStep::Close, [&] { return descriptor.Close(); });
    take(WriteStep::Replace, [&] { return MoveIntoPlace(home.get(), draft, file, durability); });
    if (durability == Durability::Synced) fsync(home.get());
    if (probe) probe(WriteStep::Done, path);
}

bool RenameFile(const fs::path& folder, const fs::path& from, const fs::path& to) {
    const Descriptor home = OpenFolderOf(folder, from, /*make=*/false);
    if (home && renameat2(home.get(), from.filename().c_str(), home.get(), to.filename().c_str(),
                          RENAME_NOREPLACE) == 0)
        return true;
    if (errno == EEXIST) return false;
    if (errno == ENOENT) return true;
    throw StorageError(fmt::format("cannot rename {} to {}: {}", (folder / from).string(),
                                   to.filename().string(), Reason(errno)));
}

std::optional<std::string> TryReadFile(const fs::path& path) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error) return {};
    std::string bytes(static_cast<std::size_t>(size), '\0');
    std::ifstream stream(path, std::ios::binary);
    if (!stream.read(bytes.data(), std::ssize(bytes))) return {};
    return bytes;
}

FileRead ReadOwnFile(const fs::path& path, std::uintmax_t largest) {
    struct stat status {};
    if (lstat(path.c_str(), &status) != 0) return Refused(errno);
    if (std::string why = StrangerIn(status, largest); !why.empty()) return {Found::Stranger, {}, why};

    // What was opened may not be what was looked at: it is looked at again.
    const Descriptor descriptor(
        open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!descriptor || fstat(descriptor.get(), &status) != 0) return Refused(errno);
    if (std::string why = StrangerIn(status, largest); !why.empty()) return {Found::Stranger, {}, why};

    FileRead result{.found = Found::Content};
    result.bytes.resize(static_cast<std::size_t>(status.st_size) + 1);  // one more, to notice that it grew
    std::size_t filled = 0;
    while (true) {
        if (filled == result.bytes.size()) {
            if (filled > largest)
                return {
                    Found::Stranger, {}, fmt::format("holds more than the {} bytes that it may", largest)};
            result.bytes.resize(std::min<std::uintmax_t>(largest + 1, 2 * filled));
        }
        const auto count = read(descriptor.get(), result.bytes.data() + filled, result.bytes.size() - filled);
        if (count == 0) break;
        if (count < 0 && errno != EINTR) return Refused(errno);
        if (count > 0) filled += static_cast<std::size_t>(count);
    }
    result.bytes.resize(filled);
    return result;
}

FolderLock::FolderLock(const fs::path& folder) {
    std::error_code ignored;
    fs::create_directories(folder, ignored);
    _descriptor = OpenFolder(folder);
    if (_descriptor < 0 || flock(_descriptor, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK) return;
    close(_descriptor);
    throw StorageError(fmt::format("another copy of the game is running on {}", folder.string()));
}

FolderLock::~FolderLock() {
    if (_descriptor >= 0) close(_descriptor);
}

}  // namespace engine
