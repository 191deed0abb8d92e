#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>

namespace support {

/// Makes a named pipe, which a careless read or write would wait on for good.
void MakePipe(const std::filesystem::path& path);

inline constexpr std::uintmax_t tebibyte = std::uintmax_t{1} << 40;

/// A sparse file of a tebibyte: it takes no room on the disk.
void MakeVastFile(const std::filesystem::path& path);

/// Runs `action`, which must not wait on the pipe at `pipe`. If it does, the test fails, and both ends of
/// the pipe are opened and closed until it is done, which lets each waiting open go on and ends each read.
void WithoutWaitingOn(const std::filesystem::path& pipe, const std::function<void()>& action);

}  // namespace support
