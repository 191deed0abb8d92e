#pragma once

#include <bitset>
#include <deque>
#include <variant>
#include <vector>

#include "engine/input/input.hpp"

namespace engine {

/// The service between `InputFeed` and `Input`.
class InputState {
public:
    /// The mouse's id among the pointers.
    static constexpr int mouseId = -1;

    struct KeyChange {
        Key key;
        bool down;
    };
    struct MouseMove {
        Vec2 position;
    };
    struct MouseNudge {
        Vec2 motion;
    };
    struct WheelTurn {
        float notches;
    };
    struct StickMove {
        GamepadStick stick;
        Vec2 tilt;
    };
    struct FocusLoss {};
    using Report = std::variant<KeyChange, MouseMove, MouseNudge, WheelTurn, StickMove, Touch, FocusLoss>;
    using Keys = std::bitset<static_cast<std::size_t>(Key::GamepadButton) + 1>;

    /// What this frame sees.
    struct Snapshot {
        Keys keys;
        Keys keysBefore;
        Vec2 mousePosition;
        Vec2 mouseMotion;
        float wheel = 0;
        Vec2 leftStick;
        Vec2 rightStick;
        Vec2 smoothedKeys;
        std::vector<Touch> touches;
        /// The touches, and the mouse while its left button is held.
        std::vector<Touch> pointers;

        bool IsHeld(Key key) const { return keys[static_cast<std::size_t>(key)]; }
        bool WasHeld(Key key) const { return keysBefore[static_cast<std::size_t>(key)]; }
        Vec2 keyDirection() const;
    };

    void Queue(const Report& report) { _reports.push_back(report); }
    const Snapshot& now() const { return _now; }

    /// Opens a frame with the reports that fit into it.
    void Step(float seconds);
    /// Keeps a pointer from raising gestures for as long as it is down.
    void Claim(int pointerId) { _claimed.push_back(pointerId); }
    /// After the UI has had its chance to claim.
    void RaiseGestures();

    bool cursorLocked = false;

private:
    /// A press or a release is the last thing to happen in its frame, so it is seen where it was made.
    enum class Then { GoOn, EndFrame };

    Then Apply(const KeyChange& change);
    Then Apply(const MouseMove& move);
    Then Apply(const MouseNudge& nudge);
    Then Apply(const WheelTurn& turn);
    Then Apply(const StickMove& move);
    Then Apply(const Touch& touch);
    Then Apply(const FocusLoss&);

    std::deque<Report> _reports;
    Snapshot _now;
    bool _mouseSeen = false;
    std::vector<int> _claimed;
};

}  // namespace engine
