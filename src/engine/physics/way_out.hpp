#pragma once

#include <optional>

#include "engine/physics/simulation.hpp"

namespace engine {

/// Looks after a dynamic hull that finds itself inside others: one was switched on or grew where it stands,
/// or it was put there. Returns the velocity that takes it out in this step, or nothing when its own will do.
///
/// A contact solver would shove it along the line of least overlap, even if that is a frozen axis or leads
/// through a wall. So the intruders cease to stop it, and it takes the shortest way out that is free of all
/// else. Where there is none, it stays free to walk out by itself.
std::optional<Vec3> EaseOutOfIntruders(Simulation& simulation, Hull& hull, float deltaTime);

}  // namespace engine
