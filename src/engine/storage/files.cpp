#include "engine/storage/files.hpp"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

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

int CreateFile(const fs::path& path) {
    const auto create = [&] { return open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666); };
    const int descriptor = create();
    if (descriptor >= 0 || errno != ENOENT) return descriptor;

    std::error_code error;
    fs::create_directories(path.parent_path(), error);
    errno = error.value();
    return error ? -1 : create();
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
int MoveIntoPlace(const fs::path& draft, const fs::path& path, Durability durability) {
    if (durability != Durability::Kill ||
        renameat2(AT_FDCWD, draft.c_str(), AT_FDCWD, path.c_str(), RENAME_EXCHANGE) != 0)
        return std::rename(draft.c_str(), path.c_str());
    unlink(draft.c_str());
    return 0;
}

void SyncFolder(const fs::path& folder) {
    const int descriptor = OpenFolder(folder);
    if (descriptor < 0) return;
    fsync(descriptor);
    close(descriptor);
}

}  // namespace

void ReplaceFile(const fs::path& path, std::string_view content, Durability durability,
                 const WriteProbe& probe) {
    const fs::path draft = path.native() + ".new";
    int descriptor = -1;
    const auto take = [&](WriteStep step, auto action) {
        int error = probe ? probe(step, path) : 0;
        if (error == 0 && action() < 0) error = errno;
        if (error == 0) return;
        if (descriptor >= 0) close(descriptor);
        unlink(draft.c_str());
        throw StorageError(fmt::format("cannot write {}: {}", path.string(), std::strerror(error)));
    };

    take(WriteStep::Open, [&] { return descriptor = CreateFile(draft); });
    take(WriteStep::Write, [&] { return WriteAll(descriptor, content); });
    if (durability == Durability::Synced) take(WriteStep::Sync, [&] { return fsync(descriptor); });
    take(WriteStep::Close, [&] { return close(std::exchange(descriptor, -1)); });
    take(WriteStep::Replace, [&] { return MoveIntoPlace(draft, path, durability); });
    if (durability == Durability::Synced) SyncFolder(path.parent_path());
    if (probe) probe(WriteStep::Done, path);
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
