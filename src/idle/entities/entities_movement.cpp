/*
 * Runs one `Walk` routine for each move and keeps its `MoveModel` in `_currentModels` until it
 * ends. `Move` first stops what the entity was doing, then adds the new model and starts its
 * routine. The routine steps until the destination is within reach, and the model's `onEnd` clears
 * it from the list.
 */
#include "idle/entities/entities_movement.hpp"

#include "idle/movement/steering.hpp"

namespace idle {

namespace {

bool Reached(const MoveModel& model, float reach) {
    return SqrLength(model.destination - model.currentPosition()) <= reach * reach;
}

}  // namespace

std::shared_ptr<MoveModel> EntitiesMovement::Move(IMoveEntity& entity, Vec3 position, Action onReach) {
    const auto runningMove = [&]() -> std::shared_ptr<MoveModel> {
        for (const auto& model : _currentModels)
            if (model->entity.get() == &entity && !model->ended()) return model;
        return nullptr;
    };
    // Whoever hears of the stop may start yet another move.
    while (const auto running = runningMove()) {
        // Erased before it is stopped: the model does not count as ended while `onStop` runs, so a
        // listener that calls `Move` would otherwise find it again and stop it without end.
        std::erase(_currentModels, running);
        running->Stop();
    }

    const auto model = _currentModels.emplace_back(std::make_shared<MoveModel>(entity, position));
    model->onEnd.Once(this,
                      [this] { std::erase_if(_currentModels, [](auto& each) { return each->ended(); }); });
    model->SetRoutine(StartRoutine(this, Walk(model, std::move(onReach))));
    return model;
}

void EntitiesMovement::Destroying() {
    for (const auto& model : std::exchange(_currentModels, {})) model->Abandon();
}

Routine EntitiesMovement::Walk(std::shared_ptr<MoveModel> model, Action onReach) {
    // The wait lets the caller of `Move` add listeners to the returned model, even if the entity
    // already stands at its destination.
    co_await NextFrame{};
    const float reach = model->entity ? model->entity->movementConfig().reachDistance : 0;

    while (model->entity) {
        // Arriving ends the walk in the frame of the last step, or every walk would cost a frame more at a
        // lower frame rate.
        if (!Reached(*model, reach) && !model->entity->blocker().isBlocked() && !moveBlocker.isBlocked())
            TakeStep(*model);
        // Checked outside the blockers, so an entity that is held within reach still arrives.
        if (Reached(*model, reach)) {
            onReach();
            model->Reach();
            co_return;
        }
        co_await NextFrame{};
    }
    // The entity is gone, so the walk ends as stopped and not as reached.
    model->Stop();
}

void EntitiesMovement::TakeStep(MoveModel& model) const {
    const EntityMovementConfig config = model.entity->movementConfig();
    const Vec3 way = model.destination - model.currentPosition();
    const Vec3 direction = Normalized(way);
    const float stride = speed.Calculate(config.speed) * Time::deltaTime();
    // The last step is cut to what is left: speed 2 over 0.05 seconds gives a stride of 0.1, but
    // with 0.06 to go the entity moves 0.06.
    const Vec3 delta = stride >= glm::length(way) ? way : direction * stride;

    model.Move(delta);
    Transform& target = model.entity->moveTarget();
    target.SetPosition(target.position() + delta);
    if (direction != Vec3{}) TurnToward(target, Facing(direction), config.angularSpeed);
}

}  // namespace idle
