#pragma once

#include "core/prelude.hpp"
#include "engine/routines/routine.hpp"

namespace core {

/// The owner of routines that belong to no object and outlast scene loads.
class Coroutines : public Component {
public:
    /// Made on first use. Once destroyed it is not made again, so a routine started while the game
    /// shuts down cannot leave a runner behind: it stays null until the game restarts.
    static Ref<Coroutines> instance();

    /// Throws once the runner has been destroyed.
    static RoutineHandle StartRoutine(Routine routine);
    /// Harmless once the runner is gone.
    static void StopRoutine(RoutineHandle routine) { routine.Stop(); }

private:
    void Destroying() override;
};

}  // namespace core
