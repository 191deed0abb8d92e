/*
 * Takes workers from a pool and has them delivered at spawn points by the box thrower. A worker
 * joins the world only when the thrower calls `StartWork`, not when it leaves the pool. The pool
 * must be initialised before the first worker is added.
 */
#include "game/characters/workers_fabric.hpp"

#include "core/extensions/enumerable_extensions.hpp"
#include "game/buy_objects/box_thrower.hpp"
#include "game/characters/character_movement.hpp"
#include "game/containers/world.hpp"

namespace game {

void WorkersFabric::Describe(Class<WorkersFabric>& type) {
    type.Field("_workerPool", &WorkersFabric::_workerPool).Required();
    type.Field("_spawnPoints", &WorkersFabric::_spawnPoints).Required();
    type.Bind(&WorkersFabric::boxThrower);
    type.Bind(&WorkersFabric::world);
}

void WorkersFabric::Add(bool init) {
    const Vec3 position = DrawSpawnPoint();
    Worker& worker = Get();
    worker.movement->speed().AddModifiers(world->workersContainer.speed);
    // Inactive before it is moved; the thrower receives the object and the handler that starts the
    // work.
    worker.sceneObject().SetActive(false);
    worker.transform().SetPosition(position);
    boxThrower->ShowBox(position, worker.sceneObject(), {&worker, &Worker::StartWork}, init);
}

Worker& WorkersFabric::Get() {
    return *_workerPool.Get();
}

void WorkersFabric::Initialize() {
    _workerPool.InitializePool();
    Add(true);
}

Vec3 WorkersFabric::DrawSpawnPoint() {
    // Points are drawn without repetition: of three, each is used once before the list is
    // refilled. `_spawnPoints` must not be empty.
    if (_points.empty()) _points = _spawnPoints;
    // A copy, since the erase that follows removes the entry it came from.
    const auto point = IEnumerableExtensions::Random(_points);
    std::erase(_points, point);
    return point->position();
}

}  // namespace game
