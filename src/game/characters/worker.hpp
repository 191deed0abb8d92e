#pragma once

#include "game/characters/character.hpp"
#include "game/prelude.hpp"

namespace game {

class WorkerModel;
class World;

class Worker : public Character {
public:
    /// Joins the world's workers, and from then on is given orders.
    void StartWork();
    World& world() const;

    bool inWork = false;
    /// The order it works on, or last worked on.
    std::shared_ptr<WorkerModel> model;
};

}  // namespace game
