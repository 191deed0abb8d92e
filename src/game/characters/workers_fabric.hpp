#pragma once

#include "core/pool/pool.hpp"
#include "game/characters/worker.hpp"
#include "game/prelude.hpp"

namespace game {

class BoxThrower;
class World;

/// Brings workers into the level: one from the start, more through level upgrades.
class WorkersFabric : public Component, public ISceneModule, public ISceneInitializer {
public:
    static void Describe(Class<WorkersFabric>& type);

    /// With `init` the worker is there at once; otherwise it comes in a box.
    void Add(bool init);
    Worker& Get();

    InitializeOrder order() const override { return InitializeOrder::Init; }
    void Initialize() override;

    Ref<BoxThrower> boxThrower;
    Ref<World> world;

private:
    Vec3 DrawSpawnPoint();

    MonoPool<Worker> _workerPool;
    std::vector<Ref<Transform>> _spawnPoints;
    /// Those not yet used in this round.
    std::vector<Ref<Transform>> _points;
};

}  // namespace game
