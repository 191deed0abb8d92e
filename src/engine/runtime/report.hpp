#pragma once

#include <exception>
#include <string>
#include <vector>

#include "engine/scene/ref.hpp"

namespace engine {

/// Writes one line to stderr under the program's name: something worth knowing that is no error.
void Warn(const std::string& line);
/// The name that `Warn` writes: "daubery" unless `RunProgram` was given another.
void SetProgramName(std::string name);

/// Writes an error as `Warn` does, once however often it recurs.
void Report(const std::string& message);
void Report(Ref<const Object> source, const std::string& message);
/// An empty `Ref` that is a member of the source, or of what it works for, is named.
void Report(Ref<const Object> source, const std::exception& error);

/// What has been reported since the runtime began or this was last called. Tests fail on any of it.
std::vector<std::string> TakeReports();

/// Runs a callback of `owner`. An exception that leaves it is reported, and the frame goes on.
template <class Function>
void Guarded(Ref<const Object> owner, Function&& function) {
    try {
        function();
    } catch (const std::exception& error) {
        Report(owner, error);
    }
}

}  // namespace engine
