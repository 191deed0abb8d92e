#pragma once

namespace engine {

/// Keys are named by their place on a US keyboard. The letters are in order, from `A` to `Z`.
// clang-format off
enum class Key {
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Left, Right, Up, Down,
    Space, Escape, Enter, Tab, Shift, Control,
    MouseLeft, MouseRight, MouseMiddle,
    GamepadButton,  ///< the bottom face button
};
// clang-format on

enum class GamepadStick { Left, Right };

enum class TouchPhase { Began, Moved, Resting, Ended, Canceled };

}  // namespace engine
