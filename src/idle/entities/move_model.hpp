#pragma once

#include "engine/routines/routine.hpp"
#include "idle/entities/move_entity.hpp"

namespace idle {

/// One walk of one entity. It ends once, reached or stopped, and then forgets its listeners.
class MoveModel {
public:
    MoveModel(IMoveEntity& entity, Vec3 destination);

    /// Where the walk itself has taken the entity, whatever else has moved it meanwhile.
    Vec3 currentPosition() const { return _currentPosition; }
    bool ended() const { return _ended; }
    bool reached() const { return _reached; }

    MoveModel& SetRoutine(RoutineHandle routine);
    void Move(Vec3 delta);
    void Stop();
    void Reach();
    /// Ends it and tells nobody, as when the scene unloads.
    void Abandon();

    const Ref<IMoveEntity> entity;
    const Vec3 destination;

    TheSignal<Vec3> onMoveDelta;
    TheSignal<> onStop;
    TheSignal<> onReachDestination;
    TheSignal<> onEnd;

private:
    void End();

    RoutineHandle _routine;
    Vec3 _currentPosition;
    bool _ended = false;
    bool _reached = false;
};

}  // namespace idle
