/*
 * Compares the polled input with the dead zone each frame and remembers in `_isMoving` whether a
 * start has been sent, so that start and stop alternate.
 */
#include "idle/input/input_handler.hpp"

namespace idle {

void InputHandler::Describe(Class<InputHandler>& type) {
    type.Base<MovementHandler>();
    type.Field("_sensitivity", &InputHandler::_sensitivity).Range(0, 2);
    type.Field("_maximizeMoveVector", &InputHandler::_maximizeMoveVector);
}

void InputHandler::DisableHandle(Sender sender) {
    _blockers.Add(sender);
    onBlockHandle.Dispatch();
    OnDisableHandle();
}

void InputHandler::EnableHandle(Sender sender) {
    _blockers.Remove(sender);
    if (IsEnabled()) OnEnableHandle();
}

void InputHandler::Tick() {
    if (!IsEnabled()) return;
    const Vec3 input = GetInput();
    // The dead zone is measured on the sum of the axes: at a sensitivity of 0.2, a push of 0.1 and
    // 0.15 counts.
    if (std::abs(input.x) + std::abs(input.y) + std::abs(input.z) < _sensitivity) {
        if (std::exchange(_isMoving, false)) OnStopMove.Invoke();
        return;
    }
    if (!std::exchange(_isMoving, true)) OnStartMove.Invoke();
    OnMove.Invoke(_maximizeMoveVector ? Maximized(input) : input);
}

Vec3 InputHandler::Maximized(Vec3 input) const {
    const float strongest = std::max(std::abs(input.x), std::abs(input.z));
    // At a sensitivity of 0.2, (0.5, 0, 0.1) becomes (1, 0, 0). An axis at 0 returns early, so
    // nothing is divided by zero.
    const auto stretch = [&](float axis) { return std::abs(axis) <= _sensitivity ? 0 : axis / strongest; };
    return {stretch(input.x), 0, stretch(input.z)};
}

}  // namespace idle
