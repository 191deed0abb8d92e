/*
 * Sorts a program's arguments into operands, flags and options, and reads the options' values as
 * text or checked numbers. The constructor only sorts; a malformed number is found when a getter
 * asks for it. Mistakes of the user are thrown as `UsageError`, which `RunProgram` turns into a
 * message and an exit code.
 */
#include "engine/runtime/command_line.hpp"

#include <fmt/format.h>

#include <charconv>
#include <ranges>

#include "engine/runtime/report.hpp"

namespace engine {

CommandLine::CommandLine(std::span<const std::string> arguments, const std::vector<std::string>& flags,
                         const std::vector<std::string>& options) {
    for (auto argument = arguments.begin(); argument != arguments.end(); ++argument) {
        const std::size_t equals = argument->find('=');
        const std::string name = argument->substr(0, equals);
        if (!argument->starts_with('-')) {
            _operands.push_back(*argument);
        } else if (std::ranges::count(flags, *argument)) {
            // Flags are compared with the whole argument, so one with "=" and a value does not
            // match. The empty entry is enough for `Has`.
            _values[name];
        } else if (std::ranges::count(options, name)) {
            std::string value;
            // The next argument may begin with a single dash, as -5 does; only "--" marks it as
            // another option. Taking it advances the loop, so it does not become an operand as
            // well.
            if (equals != std::string::npos)
                value = argument->substr(equals + 1);
            else if (argument + 1 != arguments.end() && !argument[1].starts_with("--"))
                value = *++argument;
            if (value.empty()) throw UsageError(name + " needs a value");
            // If an option is repeated, the last value wins.
            _values[name] = value;
        } else {
            throw UsageError(fmt::format("there is no option {}", *argument));
        }
    }
}

std::string CommandLine::Text(const std::string& option, const std::string& fallback) const {
    return Has(option) ? _values.at(option) : fallback;
}

std::vector<float> CommandLine::Numbers(const std::string& option, std::vector<float> fallback,
                                        char separator) const {
    if (!Has(option)) return fallback;
    const std::string& text = _values.at(option);
    std::vector<float> numbers;
    bool readable = true;
    for (const auto piece : std::views::split(text, separator)) {
        const std::string_view digits(piece.begin(), piece.end());
        // Parsing stops at the first character that does not fit, so "12px" ends early and is
        // refused, as is the empty piece in "1,,2". "inf" and "nan" do parse, hence the test for
        // finite numbers.
        const auto [end, error] = std::from_chars(digits.begin(), digits.end(), numbers.emplace_back());
        readable &= error == std::errc() && end == digits.end() && std::isfinite(numbers.back());
    }
    if (!readable || numbers.size() != fallback.size())
        throw UsageError(fmt::format("{} needs a value such as {}, not \"{}\"", option,
                                     fmt::join(fallback, std::string_view(&separator, 1)), text));
    return numbers;
}

float CommandLine::Number(const std::string& option, float fallback, float lowest, float highest) const {
    // A single fallback makes `Numbers` insist on exactly one number.
    const float number = Numbers(option, {fallback}).front();
    if (number < lowest || number > highest)
        throw UsageError(
            fmt::format("{} takes a number from {} to {}, not {}", option, lowest, highest, number));
    return number;
}

Vec2Int CommandLine::size() const {
    constexpr float least = 64;
    constexpr float most = 8192;
    // "300x400" gives 300 and 400; "300" alone is refused because the fallback has two sides.
    const std::vector<float> sides = Numbers("--size", {540, 960}, 'x');
    for (const float side : sides)
        if (side < least || side > most || side != std::floor(side))
            throw UsageError(fmt::format("each side of --size is a whole number from {} to {}", least, most));
    return {sides[0], sides[1]};
}

int RunProgram(const char* name, int argc, char** argv,
               const std::function<void(std::span<const std::string>)>& body) {
    SetProgramName(name);
    // `UsageError` is itself a `std::exception`, so its handler has to come first.
    try {
        // The arguments live only until `body` returns, so it must not keep the span.
        body(std::vector<std::string>(argv + 1, argv + argc));
        return 0;
    } catch (const UsageError& error) {
        Warn(fmt::format("{} (see --help)", error.what()));
        return 2;
    } catch (const std::exception& error) {
        Warn(error.what());
        return 1;
    }
}

}  // namespace engine
