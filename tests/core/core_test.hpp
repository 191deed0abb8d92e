#pragma once

#include "core/classes.hpp"
#include "core/prelude.hpp"
#include "engine/runtime/report.hpp"
#include "support/engine_test.hpp"

namespace core {

/// A running engine that knows this layer's classes.
class CoreTest : public support::EngineTest {
protected:
    CoreTest() : EngineTest(core::RegisterClasses) {}
};

/// What the classes of a test have done, in order. It ends with the runtime.
struct Journal {
    static void Write(const std::string& entry) { Service<Journal>().entries.push_back(entry); }
    static std::vector<std::string> Take() { return std::exchange(Service<Journal>().entries, {}); }

    std::vector<std::string> entries;
};

}  // namespace core
