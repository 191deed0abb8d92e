#pragma once

#include <functional>
#include <map>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/math/math.hpp"

namespace engine {

/// The user has written something that the program does not understand.
struct UsageError : std::runtime_error {
    using runtime_error::runtime_error;
};

/// A program's arguments. An option's value follows it, or is joined to it by "=".
class CommandLine {
public:
    /// Throws `UsageError` for an option that is in neither list, and for one that lacks its value.
    CommandLine(std::span<const std::string> arguments, const std::vector<std::string>& flags,
                const std::vector<std::string>& options);

    bool Has(const std::string& name) const { return _values.contains(name); }
    std::string Text(const std::string& option, const std::string& fallback) const;
    /// As many numbers as `fallback` has, with `separator` between them.
    std::vector<float> Numbers(const std::string& option, std::vector<float> fallback,
                               char separator = ',') const;
    /// One number from `lowest` to `highest`.
    float Number(const std::string& option, float fallback, float lowest, float highest) const;
    /// "--size WxH"
    Vec2Int size() const;
    /// What is no option.
    const std::vector<std::string>& operands() const { return _operands; }

private:
    std::map<std::string, std::string> _values;
    std::vector<std::string> _operands;
};

/// Runs a program's body and gives its exit code. An exception becomes one line on stderr, and the code 2
/// for a `UsageError` or 1 for any other.
int RunProgram(const char* name, int argc, char** argv,
               const std::function<void(std::span<const std::string>)>& body);

}  // namespace engine
