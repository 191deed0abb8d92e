#pragma once

#include <memory>
#include <vector>

#include "engine/routines/routine.hpp"

namespace engine {

/// One started routine, with the routines that it awaits in turn.
class RoutineState final : public Object {
public:
    RoutineState(const Ref<const Object>& owner, Routine routine);
    ~RoutineState() override { Expire(); }

    /// Runs on to the next wait.
    void Resume();
    void Step(float deltaTime);
    void Stop() { _ended = true; }

    void Enter(const Routine& callee);
    void WaitFor(float seconds);
    /// Numbers the wait that is beginning, for `Wake`.
    unsigned wait() const { return _wait; }
    void Wake(unsigned wait);

    bool isRunning() const { return !_ended && _owner; }
    const Ref<const Object>& owner() const { return _owner; }
    std::string label() const override;
    const Object* subject() const override { return _owner ? _owner.get() : this; }

private:
    void Leave();

    Ref<const Object> _owner;
    Routine _routine;
    Routine::Frame _innermost;
    bool _ended = false;
    bool _executing = false;
    bool _ready = false;  ///< whether `_innermost` can go on at once
    unsigned _wait = 0;
    bool _timed = false;
    double _secondsLeft = 0;
    std::uint64_t _waitFrame = 0;
};

/// Owns every routine of a runtime, and steps them in the order they were started.
class Routines {
public:
    ~Routines();

    RoutineHandle Start(const Ref<const Object>& owner, Routine routine);
    void Step(float deltaTime);
    /// Call once the scene's objects are gone.
    void EndWithScene();
    int count() const;

private:
    /// Ended routines keep their frames until here, since they may have been stopped from inside.
    void FreeEnded();

    std::vector<std::unique_ptr<RoutineState>> _states;
};

}  // namespace engine
