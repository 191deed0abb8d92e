/*
 * Plays at random: each turn makes at most a few inputs, a resize or a pause, and then steps a
 * frame of random length. Clicks and drags also step frames within their turn. Every step checks
 * the engine's reports, and the first one found ends the run with a `bot::Failure`.
 */
#include "survival/monkey.hpp"

#include "bot/sight.hpp"
#include "engine/input/input.hpp"
#include "engine/render/graphics.hpp"
#include "engine/runtime/application.hpp"
#include "engine/runtime/report.hpp"
#include "engine/ui/canvas_system.hpp"
#include "engine/ui/control.hpp"
#include "kit/buttons/world_button.hpp"

using namespace engine;

void Monkey::Play(double seconds) {
    // Counts stepped game time, not real time. The last turn may run past the end, and the next
    // call goes on from there.
    for (const double end = _played + seconds; _played < end;) {
        Act();
        Step();
    }
}

void Monkey::Act() {
    // The bounds add up: 35 in 100 turns click, 7 drag, 10 touch. Rolls from 63 reach the pause
    // below, so about one turn in 540 pauses.
    const std::size_t roll = _dice.Below(100);
    if (roll < 35) return Click();
    if (roll < 42) return Drag();
    if (roll < 52) return Touch();
    if (roll < 58) return PressKey();
    if (roll < 60) return InputFeed::TurnWheel(_dice.Between(-5, 5));
    if (roll < 62)
        return InputFeed::MoveStick(GamepadStick::Left, {_dice.Between(-1, 1), _dice.Between(-1, 1)});
    if (roll < 63) return Resize();
    if (roll < 66) {
        InputFeed::ReleaseAll();
        // Cleared along with the feed, so that the next touch of each finger begins anew.
        _fingersDown = {};
    }
    // Rarely, since a pause waits for the disk.
    if (_dice.OneIn(200)) {
        Runtime::current().Pause(true);
        Runtime::current().Pause(false);
    }
}

void Monkey::Click() {
    InputFeed::MoveMouse(_dice.OneIn(4) ? AnyPoint() : AnyButton());
    do {
        // Down and up get a frame each. One time in three another click follows at the same place.
        for (const bool down : {true, false}) {
            InputFeed::SetKey(Key::MouseLeft, down);
            Step();
        }
    } while (_dice.OneIn(3));
}

void Monkey::Drag() {
    InputFeed::MoveMouse(_dice.OneIn(2) ? AnyPoint() : AnyButton());
    InputFeed::SetKey(Key::MouseLeft, true);
    do {
        Step();
        // The last move gets no frame of its own: it reaches the game in the step after Act,
        // together with the button's new state.
        InputFeed::MoveMouse(AnyPoint());
    } while (!_dice.OneIn(3));
    // Sometimes it holds on through whatever it does next.
    InputFeed::SetKey(Key::MouseLeft, _dice.OneIn(5));
}

void Monkey::Touch() {
    const int finger = static_cast<int>(_dice.Below(_fingersDown.size()));
    const Vec2 point = _dice.OneIn(2) ? AnyPoint() : AnyButton();
    bool& down = _fingersDown[finger];
    // Begins a touch only if an earlier turn has not left this finger down. One time in three it
    // moves and stays down; otherwise it ends, and a touch begun here then lasts less than a
    // frame.
    if (!std::exchange(down, true)) InputFeed::BeginTouch(finger, point);
    if (_dice.OneIn(3)) return InputFeed::MoveTouch(finger, AnyPoint());
    InputFeed::EndTouch(finger, point);
    down = false;
}

void Monkey::PressKey() {
    // Skips the key with value 0 and includes `GamepadButton` itself. The key is flipped, so it
    // can stay held over many turns.
    const auto key = static_cast<Key>(1 + _dice.Below(static_cast<std::size_t>(Key::GamepadButton)));
    InputFeed::SetKey(key, !Input::IsKeyHeld(key));
}

void Monkey::Resize() {
    const Vec2 usual{540, 960};
    const Vec2 sizes[] = {usual,
                          usual,
                          usual,
                          {1920, 1080},
                          {1080, 2520},
                          {1, 1},
                          glm::round(Vec2{_dice.Between(1, 2000), _dice.Between(1, 2000)})};
    screen().size = _dice.Pick(sizes);
}

void Monkey::Step() {
    // Picks a very short frame, a very long one or one in between, with the random length drawn
    // anew each time.
    const float seconds = _dice.Pick(std::array{0.001f, 1.0f / 3, _dice.Between(0.001f, 1.0f / 3)});
    const Action draw = [] {
        graphics().BuildFrame();
        canvasSystem().Draw();
    };
    Runtime::current().Step(seconds, _dice.OneIn(50) ? draw : Action());
    _played += seconds;
    // Checked after the time is added, so the message counts the failing step.
    if (const auto reports = TakeReports(); !reports.empty())
        throw bot::Failure(fmt::format("after {:.0f} s the game reported: {}", _played, reports.front()));
}

Vec2 Monkey::AnyPoint() {
    // Reaches 5% past each edge: at a width of 540, x runs from -27 to 567.
    return screen().size * Vec2{_dice.Between(-0.05f, 1.05f), _dice.Between(-0.05f, 1.05f)};
}

Vec2 Monkey::AnyButton() {
    std::vector<Ref<Component>> buttons;
    // Of the canvas elements only controls count, and of the world buttons only working ones. With
    // neither, any point will do.
    for (const auto& entry : canvasSystem().ListElements())
        if (dynamic_cast<Control*>(entry.element)) buttons.emplace_back(entry.element);
    for (const auto& button : bot::FindAll<kit::WorldButton>())
        if (button->isWorking()) buttons.emplace_back(button);
    return buttons.empty() ? AnyPoint() : bot::ScreenRectOf(_dice.Pick(buttons)->sceneObject()).center();
}
