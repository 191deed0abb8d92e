/*
 * Checks the frame around a tool's main function: which arguments reach its body, how messages are
 * prefixed, and which exit code comes back. RunTool stands in for the command line, and standard
 * error is captured to compare the text.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/runtime/command_line.hpp"
#include "engine/runtime/report.hpp"

namespace engine {
namespace {

using testing::internal::CaptureStderr, testing::internal::GetCapturedStderr;

// The argument texts are writable arrays because argv holds pointers to non-const characters. The
// body is given the one option without the program's name.
int RunTool(const std::function<void(std::span<const std::string>)>& body) {
    char program[] = "tool";
    char option[] = "--size";
    char* argv[] = {program, option};
    return RunProgram("tool", 2, argv, body);
}

TEST(RunProgram, WritesWarningsAndErrorsUnderItsOwnNameAndAnswersWithTheirKind) {
    CaptureStderr();
    EXPECT_EQ(RunTool([](std::span<const std::string> arguments) {
                  EXPECT_EQ(arguments.size(), 1u);
                  Warn("a note");
              }),
              0);
    // Wrong usage answers 2 and adds a hint to --help, another exception answers 1, and a mere
    // warning leaves the answer at 0.
    EXPECT_EQ(RunTool([](auto) { throw UsageError("no such option"); }), 2);
    EXPECT_EQ(RunTool([](auto) { throw std::runtime_error("levels/x.yaml:3: broken"); }), 1);
    EXPECT_EQ(GetCapturedStderr(),
              "tool: a note\ntool: no such option (see --help)\ntool: levels/x.yaml:3: broken\n");
    // The name set by the runs above holds for the whole process, so it is replaced before other
    // tests report under it.
    SetProgramName("daubery");
}

}  // namespace
}  // namespace engine
