#include "core/models/coroutines.hpp"

namespace core {
namespace {

struct Current {
    Ref<Coroutines> runner;
};

}  // namespace

Coroutines& Coroutines::instance() {
    Ref<Coroutines>& runner = Service<Current>().runner;
    if (!runner) {
        runner = SceneObject::Create("Coroutines").AddComponent<Coroutines>();
        KeepAcrossScenes(runner->sceneObject());
    }
    return *runner;
}

RoutineHandle Coroutines::StartRoutine(Routine routine) {
    return engine::StartRoutine(instance(), std::move(routine));
}

}  // namespace core
