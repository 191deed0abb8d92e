/*
 * Turns a queue of input reports into one snapshot per frame. `Step` clears what belonged to the
 * last frame, then applies reports until one of them ends the frame, and leaves the rest for later
 * frames. The `Apply` overloads change the snapshot and decide whether the frame goes on. Claims
 * on pointers must come between `Step` and `RaiseGestures`, which sends events for the unclaimed
 * ones.
 */
#include "engine/input/input_state.hpp"

#include <utility>

#include "engine/input/fingers.hpp"
#include "engine/runtime/application.hpp"
#include "engine/runtime/report.hpp"

namespace engine {
namespace {

constexpr float gestureScreenHeight = 1920;
constexpr float axisSpeed = 6;  // per second

/// Pushing the other way starts from the middle, so that turning round feels immediate.
float Approach(float value, float target, float step) {
    // From 0.5 towards -1 with a step of 0.1, the result is -0.1 and not 0.4.
    if (value * target < 0) value = 0;
    return std::clamp(target, value - step, value + step);
}

}  // namespace

Fingers& fingers() {
    return Service<Fingers>();
}

Vec2 InputState::Snapshot::keyDirection() const {
    const auto either = [this](Key a, Key b) { return IsHeld(a) || IsHeld(b) ? 1.0f : 0.0f; };
    return {either(Key::Right, Key::D) - either(Key::Left, Key::A),
            either(Key::Up, Key::W) - either(Key::Down, Key::S)};
}

void InputState::Step(float seconds) {
    _now.keysBefore = _now.keys;
    _now.mouseMotion = {};
    _now.wheel = 0;
    // Lifted pointers have been seen for their one frame. Removing them before new reports apply
    // lets a touch begin again under the same id.
    std::erase_if(_now.pointers, std::mem_fn(&Touch::isOver));
    for (Touch& pointer : _now.pointers) pointer = {pointer.id, TouchPhase::Resting, pointer.position};

    // A report is popped only after it was applied, the one that ends the frame included, so
    // `Apply` still finds it at the front of the queue.
    for (Then then = Then::GoOn; then == Then::GoOn && !_reports.empty(); _reports.pop_front())
        then = std::visit([this](const auto& report) { return Apply(report); }, _reports.front());

    _now.touches = _now.pointers;
    std::erase_if(_now.touches, [](const Touch& pointer) { return pointer.id == mouseId; });
    const Vec2 direction = _now.keyDirection();
    for (int axis : {0, 1})
        _now.smoothedKeys[axis] = Approach(_now.smoothedKeys[axis], direction[axis], axisSpeed * seconds);
}

void InputState::RaiseGestures() {
    for (const Touch& pointer : _now.pointers) {
        const bool claimed = std::ranges::count(_claimed, pointer.id) > 0;
        // Erased only after the lookup, so a claimed pointer stays silent in its last frame too,
        // and its id starts unclaimed next time.
        if (pointer.isOver()) std::erase(_claimed, pointer.id);
        if (claimed) continue;

        // On a screen 1080 pixels high, a drag of 54 pixels becomes 54 * 1920 / 1080 = 96. The
        // `max` keeps a screen without height from dividing by zero.
        const Finger finger{pointer.id, pointer.position,
                            pointer.delta * gestureScreenHeight / std::max(screen().size.y, 1.0f)};
        Guarded(nullptr, [&] {
            if (pointer.phase == TouchPhase::Began) fingers().onDown.Invoke(finger);
            fingers().onUpdate.Invoke(finger);
            if (pointer.isOver()) fingers().onUp.Invoke(finger);
        });
    }
}

InputState::Then InputState::Apply(const KeyChange& change) {
    if (change.key == Key::None || _now.IsHeld(change.key) == change.down) return Then::GoOn;
    _now.keys.flip(static_cast<std::size_t>(change.key));
    // The left button doubles as a pointer, which begins and ends where the mouse is now.
    if (change.key == Key::MouseLeft)
        Apply(Touch{mouseId, change.down ? TouchPhase::Began : TouchPhase::Ended, _now.mousePosition});

    // Keys that go down together share a frame, unless one of them also comes up again.
    const auto undoes = [&](const Report& report) {
        const auto* later = std::get_if<KeyChange>(&report);
        return later && later->key == change.key && later->down != change.down;
    };
    // With A down, B down, A up in the queue, the first ends its frame because its release is
    // waiting; the other two share the next frame.
    return change.key == Key::MouseLeft || std::ranges::any_of(_reports, undoes) ? Then::EndFrame
                                                                                 : Then::GoOn;
}

InputState::Then InputState::Apply(const MouseMove& move) {
    // The first report only sets the starting point, or the jump from the initial position would
    // count as motion.
    if (std::exchange(_mouseSeen, true)) _now.mouseMotion += move.position - _now.mousePosition;
    _now.mousePosition = move.position;
    return Apply(Touch{mouseId, TouchPhase::Moved, move.position});
}

InputState::Then InputState::Apply(const MouseNudge& nudge) {
    _now.mouseMotion += nudge.motion;
    return Then::GoOn;
}

InputState::Then InputState::Apply(const WheelTurn& turn) {
    _now.wheel += turn.notches;
    return Then::GoOn;
}

InputState::Then InputState::Apply(const StickMove& move) {
    (move.stick == GamepadStick::Left ? _now.leftStick : _now.rightStick) = move.tilt;
    return Then::GoOn;
}

InputState::Then InputState::Apply(const Touch& touch) {
    const auto known = std::ranges::find(_now.pointers, touch.id, &Touch::id);
    const bool begins = touch.phase == TouchPhase::Began;
    // A touch may begin only under an unknown id, and move or end only under a known one. This
    // also drops mouse moves while the left button is up.
    if (begins == (known != _now.pointers.end())) return Then::GoOn;

    // Deltas add up within a frame: moves from x = 10 to 14 and then to 20 give 4 + 6 = 10.
    if (begins)
        _now.pointers.push_back(touch);
    else
        *known = {touch.id, touch.phase, touch.position, known->delta + touch.position - known->position};
    return touch.phase == TouchPhase::Moved ? Then::GoOn : Then::EndFrame;
}

InputState::Then InputState::Apply(const FocusLoss&) {
    _now.keys.reset();
    _now.leftStick = _now.rightStick = {};
    // Canceled pointers stay visible for this frame, and the next `Step` removes them.
    for (Touch& pointer : _now.pointers) pointer.phase = TouchPhase::Canceled;
    return Then::EndFrame;
}

}  // namespace engine
