/*
 * Makes files that could stall or swamp a reader, and runs actions under a time limit on a thread
 * of their own.
 */
#include "support/strangers.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <future>

namespace support {

void MakePipe(const std::filesystem::path& path) {
    ASSERT_EQ(mkfifo(path.c_str(), 0600), 0) << path;
}

void MakeVastFile(const std::filesystem::path& path) {
    // Creates the file, since `truncate` needs an existing one.
    std::ofstream{path};
    ASSERT_EQ(truncate(path.c_str(), tebibyte), 0) << path;
}

void WithoutWaitingOn(const std::filesystem::path& pipe, const std::function<void()>& action) {
    auto done = std::async(std::launch::async, action);
    if (done.wait_for(std::chrono::seconds(10)) == std::future_status::ready) return done.get();
    ADD_FAILURE() << "waited on the pipe " << pipe;
    // Repeated because the action may come to wait on the pipe more than once.
    while (done.wait_for(std::chrono::milliseconds(100)) == std::future_status::timeout)
        close(open(pipe.c_str(), O_RDWR | O_NONBLOCK));
    // Joins the action and rethrows whatever it threw.
    done.get();
}

}  // namespace support
