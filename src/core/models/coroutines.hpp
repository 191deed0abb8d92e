#pragma once

#include "core/prelude.hpp"
#include "engine/routines/routine.hpp"

namespace core {

/// The owner of routines that belong to no object and outlast scene loads.
class Coroutines : public Component {
public:
    /// Made on first use.
    static Coroutines& instance();

    static RoutineHandle StartRoutine(Routine routine);
    /// Harmless once the runner is gone.
    static void StopRoutine(RoutineHandle routine) { routine.Stop(); }
};

}  // namespace core
