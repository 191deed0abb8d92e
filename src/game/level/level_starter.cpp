/*
 * Sends the start signal once, after the world has a producer and a point and the blocker is
 * clear.
 */
#include "game/level/level_starter.hpp"

#include <utility>

#include "game/containers/world.hpp"

namespace game {

void LevelStarter::Describe(Class<LevelStarter>& type) {
    type.Bind(&LevelStarter::world);
}

void LevelStarter::Starting() {
    _waits = {world->producersContainer.onAdd.On(this, &LevelStarter::TryStart),
              world->producersPoints.onAdd.On(this, &LevelStarter::TryStart),
              startBlocker.onUnblock.On(this, &LevelStarter::TryStart)};
    // All three may hold already, and then no signal might come to start the level.
    TryStart();
}

void LevelStarter::TryStart() {
    if (_started || world->producers().empty() || world->points().empty() || startBlocker.isBlocked()) return;

    // Once started, the level waits for nothing more.
    for (const auto& wait : std::exchange(_waits, {})) wait.Off();
    // Set at once, not after the delay, so a call in between cannot start it twice.
    _started = true;
    tween::Delay(0.5f, [this] { onStart.Dispatch(); }).SetLink(this);
}

}  // namespace game
