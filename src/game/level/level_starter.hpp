#pragma once

#include <vector>

#include "core/models/blocker.hpp"
#include "game/prelude.hpp"

namespace game {

class World;

/// Starts the level once it has something to produce and nobody holds it back.
class LevelStarter : public Component, public ISceneModule {
public:
    static void Describe(Class<LevelStarter>& type);

    bool started() const { return _started; }

    Ref<World> world;
    Blocker startBlocker;
    /// Half a second after the start.
    TheSignal<> onStart;

private:
    void Starting() override;
    void TryStart();

    std::vector<ISignalCallback> _waits;
    bool _started = false;
};

}  // namespace game
