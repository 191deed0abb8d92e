/*
 * Creates the shared routine runner on demand, keeps it across scene loads and starts routines on
 * it. The `Current` service remembers both the runner and whether it was destroyed, which lets
 * `instance` tell "not made yet" from "gone".
 */
#include "core/models/coroutines.hpp"

#include <stdexcept>

namespace core {
namespace {

struct Current {
    Ref<Coroutines> runner;
    bool destroyed = false;
};

}  // namespace

Ref<Coroutines> Coroutines::instance() {
    Current& current = Service<Current>();
    if (!current.runner && !current.destroyed) {
        current.runner = SceneObject::Create("Coroutines").AddComponent<Coroutines>();
        KeepAcrossScenes(current.runner->sceneObject());
    }
    return current.runner;
}

RoutineHandle Coroutines::StartRoutine(Routine routine) {
    const Ref<Coroutines> runner = instance();
    if (!runner) throw std::logic_error("the shared routine runner has been destroyed");
    return engine::StartRoutine(*runner, std::move(routine));
}

void Coroutines::Destroying() {
    Current& current = Service<Current>();
    // Only the registered runner may mark the service as destroyed; any other `Coroutines`
    // component leaves it alone.
    if (current.runner.get() != this) return;
    current.runner = nullptr;
    current.destroyed = true;
}

}  // namespace core
