#include "engine/storage/data_folder.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#if __has_include(<linux/openat2.h>)
#include <linux/openat2.h>
#endif

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

namespace engine {
namespace {

namespace fs = std::filesystem;

/// Owns a file descriptor. Closing it leaves `errno` as it was, for the error that came before.
class Descriptor {
public:
    Descriptor() = default;
    explicit Descriptor(int value) : _value(value) {}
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
    int release() { return std::exchange(_value, -1); }
    int Close() { return close(std::exchange(_value, -1)); }

private:
    int _value = -1;
};

/// The kernel's flags for renameat2, called directly: an older C library has no wrapper for it.
constexpr unsigned renameNoReplace = 1;
constexpr unsigned renameExchange = 2;

int RenameAt2(int folder, const char* from, const char* to, unsigned flags) {
#ifdef SYS_renameat2
    return static_cast<int>(syscall(SYS_renameat2, folder, from, folder, to, flags));
#else
    errno = ENOSYS;
    return -1;
#endif
}

/// A folder below the data folder, open, or why it could not be had.
struct Entered {
    Descriptor folder;
    int error = 0;
    /// The part of the path that could not be entered.
    fs::path where;
};

void CheckName(const fs::path& name) {
    // Read as text: it is checked at every store, and splitting a path takes longer.
    const std::string_view text = name.native();
    bool leaves = false;
    for (std::size_t start = 0; start <= text.size() && !leaves;) {
        const std::size_t end = std::min(text.find('/', start), text.size());
        leaves = text.substr(start, end - start) == "..";
        start = end + 1;
    }
    if (name.is_absolute() || leaves || text.find('\0') != std::string_view::npos)
        throw std::invalid_argument(
            fmt::format("\"{}\" is not a path inside the data folder", name.string()));
}

std::string Reason(int error, const fs::path& where) {
    if (error == ELOOP)
        return fmt::format("{} is a link, and no link below the data folder is followed", where.string());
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
    if (durability != Durability::Kill || RenameAt2(folder, draft.c_str(), file.c_str(), renameExchange) != 0)
        return renameat(folder, draft.c_str(), folder, file.c_str());
    unlinkat(folder, draft.c_str(), 0);
    return 0;
}

/// Where the system has no rename that replaces nothing, something of this program's own holds `to` first,
/// so that the rename can replace only that: a hard link for a file, and an empty folder for a folder.
int RenameOverOwnPlaceholder(int folder, const char* from, const char* to) {
    struct stat status {};
    if (fstatat(folder, from, &status, AT_SYMLINK_NOFOLLOW) != 0) return errno;
    if (S_ISDIR(status.st_mode)) {
        if (mkdirat(folder, to, 0700) != 0) return errno;
        if (renameat(folder, from, folder, to) == 0) return 0;
        const int error = errno;
        unlinkat(folder, to, AT_REMOVEDIR);
        return error;
    }
    if (linkat(folder, from, folder, to, 0) == 0) return unlinkat(folder, from, 0) == 0 ? 0 : errno;
    if (errno != EPERM && errno != EOPNOTSUPP && errno != EMLINK) return errno;
    // A file system without hard links.
    if (Descriptor(openat(folder, to, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600)).get() < 0)
        return errno;
    if (renameat(folder, from, folder, to) == 0) return 0;
    const int error = errno;
    unlinkat(folder, to, 0);
    return error;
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

FileRead Refused(int error, const fs::path& where) {
    if (error == ENOENT || error == ENOTDIR) return {};
    return {Found::Unreadable, {}, Reason(error, where)};
}

fs::file_type TypeOf(mode_t mode) {
    switch (mode & S_IFMT) {
        case S_IFREG: return fs::file_type::regular;
        case S_IFLNK: return fs::file_type::symlink;
        case S_IFDIR: return fs::file_type::directory;
        case S_IFIFO: return fs::file_type::fifo;
        case S_IFSOCK: return fs::file_type::socket;
        case S_IFBLK: return fs::file_type::block;
        default: return fs::file_type::character;
    }
}

std::string Aside(const std::string& name, int number) {
    return name + (number == 1 ? ".damaged" : fmt::format(".damaged{}", number));
}

/// The data folder itself, reached through links if need be.
Descriptor OpenTop(const fs::path& path, bool make) {
    const fs::path top = path.empty() ? fs::path(".") : path;
    const auto open = [&] { return Descriptor(::open(top.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)); };
    Descriptor folder = open();
    if (!folder && errno == ENOENT && make) {
        std::error_code ignored;
        fs::create_directories(top, ignored);
        folder = open();
    }
    return folder;
}

/// Renames `from` to `to` in `folder` unless something stands at `to`; 0 or the system's error.
int RenameWithoutReplacing(int folder, const std::string& from, const std::string& to,
                           const std::function<int()>& probe) {
    int error = probe ? probe() : 0;
    if (error == 0 && RenameAt2(folder, from.c_str(), to.c_str(), renameNoReplace) != 0) error = errno;
    // Some file systems, kernels and C libraries do not know the flag.
    if (error == EINVAL || error == ENOSYS) return RenameOverOwnPlaceholder(folder, from.c_str(), to.c_str());
    return error;
}

/// Renames whatever stands at `file` in `folder` to the first damaged name that is free, and returns it.
std::string RenameAside(int folder, const std::string& file, const std::function<int()>& probe,
                        const fs::path& shown) {
    for (int number = 1;; ++number) {
        const std::string aside = Aside(file, number);
        const int error = RenameWithoutReplacing(folder, file, aside, probe);
        if (error == 0 || error == ENOENT) return aside;
        if (error != EEXIST && error != ENOTEMPTY)
            throw StorageError(fmt::format("cannot set {} aside: {}", shown.string(), std::strerror(error)),
                               std::strerror(error));
    }
}

/// All of `folders` at once, where the system can refuse each link on the way itself; else nothing.
Descriptor OpenBeneath(int top, const fs::path& folders) {
#if defined(SYS_openat2) && defined(RESOLVE_NO_SYMLINKS)
    open_how how{.flags = O_RDONLY | O_DIRECTORY | O_CLOEXEC,
                 .mode = 0,
                 .resolve = RESOLVE_BENEATH | RESOLVE_NO_SYMLINKS | RESOLVE_NO_MAGICLINKS};
    return Descriptor(static_cast<int>(syscall(SYS_openat2, top, folders.c_str(), &how, sizeof how)));
#else
    return {};
#endif
}

/// How a write enters folders: it makes those that are missing, and sets aside what stands in a folder's
/// place, other than a link to a folder, telling each in `told`.
struct Making {
    const std::function<int()>& renameProbe;
    std::vector<std::string>& told;
};

/// Opens every folder of `folders`, a name that `CheckName` has passed, in turn, below the data folder `top`
/// (-1, with `errno` set, where it cannot be had) and never through a link. Without `make`, something else in
/// a folder's place holds nothing, unless it is a link to a folder: that cannot be entered, `ELOOP`.
Entered Enter(int top, const fs::path& shownTop, const fs::path& folders, const Making* make) {
    if (top < 0) return {.error = errno, .where = shownTop};
    // One call where the system allows it. Otherwise, or where something is missing or in the way, folder by
    // folder, which makes what is missing and names what is in the way.
    if (!folders.empty())
        if (Descriptor all = OpenBeneath(top, folders)) return {.folder = std::move(all)};
    Entered entered;
    fs::path where;
    for (const fs::path& part : folders) {
        if (part == "." || part.empty()) continue;
        where /= part;
        const int current = entered.folder ? entered.folder.get() : top;
        const auto enter = [&] {
            return openat(current, part.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        };
        const auto makeFolder = [&] {
            if (mkdirat(current, part.c_str(), 0777) == 0 || errno == EEXIST) return enter();
            return -1;
        };
        int next = enter();
        if (next < 0 && errno == ENOENT && make) next = makeFolder();
        struct stat status {
        }, target{};
        if (next < 0 && (errno == ENOTDIR || errno == ELOOP) &&
            fstatat(current, part.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0) {
            // Some systems answer a link that is not followed as something that is no folder.
            const bool toFolder = S_ISLNK(status.st_mode) &&
                                  fstatat(current, part.c_str(), &target, 0) == 0 && S_ISDIR(target.st_mode);
            errno = toFolder ? ELOOP : ENOENT;
            if (!toFolder && make) {
                const fs::path shown = shownTop / where;
                const std::string aside = RenameAside(current, part, make->renameProbe, shown);
                const std::string what = S_ISREG(status.st_mode) ? "is a file" : StrangerIn(status, 0);
                make->told.push_back(fmt::format("{} {}, and is kept as {}", shown.string(), what, aside));
                next = makeFolder();
            }
        }
        if (next < 0) return {.error = errno, .where = where};
        entered.folder = Descriptor(next);
    }
    // The data folder itself, as one of its own.
    if (!entered.folder) entered.folder = Descriptor(fcntl(top, F_DUPFD_CLOEXEC, 0));
    if (!entered.folder) return {.error = errno, .where = shownTop};
    return entered;
}

/// The folder that holds `name`.
Entered EnterFolderOf(int top, const fs::path& shownTop, const fs::path& name, const Making* make) {
    CheckName(name);
    if (!name.has_filename()) throw std::invalid_argument(fmt::format("\"{}\" names no file", name.string()));
    return Enter(top, shownTop, name.parent_path(), make);
}

}  // namespace

DataFolder::DataFolder(fs::path folder) : _folder(std::move(folder)) {}

DataFolder::DataFolder(const DataFolder& other) : renameProbe(other.renameProbe), _folder(other._folder) {}

DataFolder& DataFolder::operator=(const DataFolder& other) {
    if (this == &other) return *this;
    renameProbe = other.renameProbe;
    _folder = other._folder;
    if (_top >= 0) close(std::exchange(_top, -1));
    return *this;
}

DataFolder::~DataFolder() {
    if (_top >= 0) close(_top);
}

int DataFolder::Top(bool make) const {
    // A folder that was deleted since it was opened keeps what is written in it from everyone: it is opened
    // anew. Reading it gives what a missing one gives, nothing.
    struct stat status {};
    if (_top >= 0 && (!make || (fstat(_top, &status) == 0 && status.st_nlink > 0))) return _top;
    Descriptor opened = OpenTop(_folder, make);
    if (!opened) return -1;
    if (_top >= 0) close(_top);
    _top = opened.release();
    return _top;
}

FileRead DataFolder::Read(const fs::path& name, std::uintmax_t largest) const {
    const Entered home = EnterFolderOf(Top(false), _folder, name, nullptr);
    if (!home.folder) return Refused(home.error, home.where);
    const std::string file = name.filename();
    struct stat status {};
    if (fstatat(home.folder.get(), file.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0)
        return Refused(errno, name);
    if (std::string why = StrangerIn(status, largest); !why.empty()) return {Found::Stranger, {}, why};

    // What was opened may not be what was looked at: it is looked at again.
    const Descriptor descriptor(
        openat(home.folder.get(), file.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!descriptor && errno == ELOOP) return {Found::Stranger, {}, "is a link"};
    if (!descriptor || fstat(descriptor.get(), &status) != 0) return Refused(errno, name);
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
        if (count < 0 && errno != EINTR) return Refused(errno, name);
        if (count > 0) filled += static_cast<std::size_t>(count);
    }
    result.bytes.resize(filled);
    return result;
}

std::vector<std::string> DataFolder::Replace(const fs::path& name, std::string_view content,
                                             Durability durability, const WriteProbe& probe) const {
    const fs::path path = _folder / name;
    const std::string file = name.filename();
    const std::string draft = file + ".new";
    std::vector<std::string> setAside;
    Entered home;
    Descriptor descriptor;
    const auto take = [&](WriteStep step, auto action) {
        int error = probe ? probe(step, path) : 0;
        if (error == 0 && action() < 0) error = errno;
        if (error == 0) return;
        descriptor = Descriptor();
        if (home.folder) unlinkat(home.folder.get(), draft.c_str(), 0);
        throw StorageError(fmt::format("cannot write {}: {}", path.string(), Reason(error, home.where)),
                           Reason(error, home.where));
    };
    // What cannot be replaced by a file, a folder among them, is kept under a name of its own.
    const auto clear = [&](const std::string& place, bool isDraft) {
        struct stat status {};
        if (fstatat(home.folder.get(), place.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) return;
        if (S_ISREG(status.st_mode)) return;
        // A stale draft goes, whatever it is: unlinking a link leaves what it points to.
        if (isDraft && !S_ISDIR(status.st_mode) && unlinkat(home.folder.get(), place.c_str(), 0) == 0) return;
        const fs::path shown = path.parent_path() / place;
        const std::string aside = RenameAside(home.folder.get(), place, renameProbe, shown);
        setAside.push_back(
            fmt::format("{} {}, and is kept as {}", shown.string(), StrangerIn(status, 0), aside));
    };

    take(WriteStep::Open, [&] {
        const Making making{renameProbe, setAside};
        home = EnterFolderOf(Top(true), _folder, name, &making);
        if (!home.folder) return errno = home.error, -1;
        // A stale draft goes, whatever it is, unless it is a folder, which is kept.
        if (unlinkat(home.folder.get(), draft.c_str(), 0) != 0 && (errno == EISDIR || errno == EPERM))
            clear(draft, /*isDraft=*/true);
        descriptor = Descriptor(openat(home.folder.get(), draft.c_str(),
                                       O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
        return descriptor ? 0 : -1;
    });
    take(WriteStep::Write, [&] { return WriteAll(descriptor.get(), content); });
    if (durability == Durability::Synced) take(WriteStep::Sync, [&] { return fsync(descriptor.get()); });
    take(WriteStep::Close, [&] { return descriptor.Close(); });
    take(WriteStep::Replace, [&] {
        clear(file, /*isDraft=*/false);
        return MoveIntoPlace(home.folder.get(), draft, file, durability);
    });
    if (durability == Durability::Synced) fsync(home.folder.get());
    if (probe) probe(WriteStep::Done, path);
    return setAside;
}

bool DataFolder::Rename(const fs::path& from, const fs::path& to) const {
    const Entered home = EnterFolderOf(Top(false), _folder, from, nullptr);
    int error = home.error;
    if (home.folder)
        error = RenameWithoutReplacing(home.folder.get(), from.filename(), to.filename(), renameProbe);
    if (error == 0 || error == ENOENT) return true;
    if (error == EEXIST || error == ENOTEMPTY) return false;
    throw StorageError(fmt::format("cannot rename {} to {}: {}", (_folder / from).string(),
                                   to.filename().string(), Reason(error, home.where)),
                       Reason(error, home.where));
}

fs::path DataFolder::SetAside(const fs::path& name, std::uintmax_t largest, const WriteProbe& probe) const {
    const FileRead damaged = Read(name, largest);
    if (damaged.found == Found::Nothing) return {};
    if (damaged.found == Found::Unreadable)
        throw StorageError(fmt::format("cannot set {} aside: {}", (_folder / name).string(), damaged.why),
                           damaged.why);
    for (int number = 1;; ++number) {
        const fs::path aside = name.parent_path() / Aside(name.filename(), number);
        if (damaged.found == Found::Stranger) {
            if (Rename(name, aside)) return aside;
            continue;
        }
        const FileRead kept = Read(aside, largest);
        if (kept.found == Found::Nothing) {
            Replace(aside, damaged.bytes, Durability::Synced, probe);
            return aside;
        }
        if (kept.found == Found::Content && kept.bytes == damaged.bytes) return aside;
    }
}

std::vector<std::string> DataFolder::Append(const fs::path& name, std::string_view text) const {
    std::vector<std::string> told;
    const Making making{renameProbe, told};
    const Entered home = EnterFolderOf(Top(true), _folder, name, &making);
    const fs::path path = _folder / name;
    const auto fail = [&](int error) {
        throw StorageError(fmt::format("cannot write {}: {}", path.string(), Reason(error, home.where)),
                           Reason(error, home.where));
    };
    if (!home.folder) fail(home.error);
    const std::string file = name.filename();
    for (bool setAside = false;; setAside = true) {
        Descriptor descriptor(
            openat(home.folder.get(), file.c_str(),
                   O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666));
        struct stat status {};
        if (descriptor && fstat(descriptor.get(), &status) != 0) fail(errno);
        if (descriptor && S_ISREG(status.st_mode)) {
            if (WriteAll(descriptor.get(), text) != 0 || descriptor.Close() != 0) fail(errno);
            return told;
        }
        // A link, a folder, a pipe with a reader or without, a device or a socket.
        const bool isStranger = descriptor || errno == ELOOP || errno == EISDIR || errno == ENXIO ||
                                errno == EWOULDBLOCK || errno == EOPNOTSUPP;
        if (!isStranger) fail(errno);
        if (setAside) fail(EEXIST);
        descriptor = Descriptor();
        const std::string what = fstatat(home.folder.get(), file.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0
                                     ? StrangerIn(status, 0)
                                     : "is in the way";
        const std::string aside = RenameAside(home.folder.get(), file, renameProbe, path);
        told.push_back(fmt::format("{} {}, and is kept as {}", path.string(), what, aside));
    }
}

FolderList DataFolder::List(const fs::path& name) const {
    CheckName(name);
    const Entered entered = Enter(Top(false), _folder, name, nullptr);
    if (!entered.folder) {
        if (entered.error == ENOENT || entered.error == ENOTDIR) return {};
        return {Found::Unreadable, {}, Reason(entered.error, entered.where)};
    }
    const int folder = entered.folder.get();
    Descriptor listed(openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    DIR* stream = listed ? fdopendir(listed.get()) : nullptr;
    if (!stream) return {Found::Unreadable, {}, std::strerror(errno)};
    listed.release();
    FolderList list{.found = Found::Content};
    errno = 0;
    while (const dirent* entry = readdir(stream)) {
        const std::string_view child = entry->d_name;
        if (child == "." || child == "..") continue;
        struct stat status {};
        if (fstatat(folder, entry->d_name, &status, AT_SYMLINK_NOFOLLOW) != 0) continue;
        FolderEntry& kept = list.entries.emplace_back(std::string(child), TypeOf(status.st_mode));
        kept.leadsToFolder = S_ISLNK(status.st_mode) && fstatat(folder, entry->d_name, &status, 0) == 0 &&
                             S_ISDIR(status.st_mode);
        errno = 0;
    }
    const int error = errno;
    closedir(stream);
    if (error != 0) return {Found::Unreadable, {}, std::strerror(error)};
    std::ranges::sort(list.entries, {}, &FolderEntry::name);
    return list;
}

FolderLock::FolderLock(const DataFolder& folder) {
    _descriptor = OpenTop(folder.path(), /*make=*/true).release();
    if (_descriptor < 0 || flock(_descriptor, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK) return;
    close(_descriptor);
    throw StorageError(fmt::format("another copy of the game is running on {}", folder.path().string()));
}

FolderLock::~FolderLock() {
    if (_descriptor >= 0) close(_descriptor);
}

}  // namespace engine
