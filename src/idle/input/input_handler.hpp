#pragma once

#include "core/models/blocker.hpp"
#include "idle/input/movement_handler.hpp"

namespace idle {

/// Polls its input each frame, and turns what lies outside the dead zone into start, move and stop.
class InputHandler : public MovementHandler {
public:
    static void Describe(Class<InputHandler>& type);

    bool IsEnabled() const override { return !_blockers.isBlocked(); }
    void DisableHandle(Sender sender) override;
    void EnableHandle(Sender sender) override;

    /// Stretches the input until its stronger axis is full, so that any push walks at full speed.
    void EnableMaximization() { _maximizeMoveVector = true; }
    void DisableMaximization() { _maximizeMoveVector = false; }

protected:
    void Tick() override;

    virtual void OnEnableHandle() {}
    virtual void OnDisableHandle() {}

private:
    Vec3 Maximized(Vec3 input) const;

    float _sensitivity = 0;
    bool _maximizeMoveVector = false;

    Blocker _blockers;
    bool _isMoving = false;
};

}  // namespace idle
