/*
 * Keeps the state of one walk and fires its signals, with `onStop` or `onReachDestination` ahead
 * of `onEnd`.
 */
#include "idle/entities/move_model.hpp"

namespace idle {

MoveModel::MoveModel(IMoveEntity& entity, Vec3 destination)
    : entity(entity), destination(destination), _currentPosition(entity.moveTarget().position()) {}

MoveModel& MoveModel::SetRoutine(RoutineHandle routine) {
    _routine = routine;
    return *this;
}

void MoveModel::Move(Vec3 delta) {
    _currentPosition += delta;
    onMoveDelta.Dispatch(delta);
}

void MoveModel::Stop() {
    onStop.Dispatch();
    End();
}

void MoveModel::Reach() {
    _reached = true;
    onReachDestination.Dispatch();
    End();
}

void MoveModel::Abandon() {
    onEnd.OffAll();
    End();
}

void MoveModel::End() {
    // The flag is set before `onEnd` is dispatched, because `EntitiesMovement` erases the models
    // that have ended by it, and a listener that stops the walk again returns here.
    if (std::exchange(_ended, true)) return;
    _routine.Stop();
    onStop.OffAll();
    onReachDestination.OffAll();
    onMoveDelta.OffAll();
    onEnd.Dispatch();
    onEnd.OffAll();
}

}  // namespace idle
