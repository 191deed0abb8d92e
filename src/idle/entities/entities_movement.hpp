#pragma once

#include <memory>
#include <vector>

#include "core/modifiers/modified_value.hpp"
#include "idle/entities/move_model.hpp"

namespace idle {

/// Walks every customer and worker in a straight line, a step a frame and without physics.
class EntitiesMovement : public Component, public ISceneModule {
public:
    /// Stops the entity's running move, if any. `onReach` runs just before the model's `onReachDestination`,
    /// in the next frame at the earliest.
    std::shared_ptr<MoveModel> Move(IMoveEntity& entity, Vec3 position, Action onReach = {});

    /// Its modifiers apply to every entity's own speed.
    ModifiedValue<float> speed;
    Blocker moveBlocker;

private:
    void Destroying() override;

    Routine Walk(std::shared_ptr<MoveModel> model, Action onReach);
    void TakeStep(MoveModel& model) const;

    std::vector<std::shared_ptr<MoveModel>> _currentModels;
};

}  // namespace idle
