/*
 * Feeds raw mouse, key, touch and gamepad events in, steps a frame, and checks what game code then
 * reads from Input. Events wait until a step takes them up, and one that would hide an earlier one
 * waits for a later frame. Pointer wraps the same kind of events into presses, moves and drags.
 */
#include "engine/input/input.hpp"

#include "engine/input/fingers.hpp"
#include "engine/runtime/application.hpp"
#include "support/engine_test.hpp"
#include "support/pointer.hpp"

namespace engine {
namespace {

using support::Pointer;
using testing::ElementsAre;

struct InputTest : support::EngineTest {};

TEST_F(InputTest, AClickQuickerThanAFrameIsSeenDownWhereItWasMadeAndThenUp) {
    InputFeed::MoveMouse({10, 20});
    InputFeed::SetKey(Key::MouseLeft, true);
    InputFeed::SetKey(Key::MouseLeft, false);
    InputFeed::MoveMouse({300, 400});

    // The four events spread over three frames: the press at (10, 20), then the release, and by
    // the third the move to (300, 400).
    Step();
    EXPECT_TRUE(Input::WasKeyPressed(Key::MouseLeft));
    EXPECT_EQ(Input::mousePosition(), Vec2(10, 20));
    EXPECT_TRUE(Input::touches().empty());
    Step();
    EXPECT_FALSE(Input::IsKeyHeld(Key::MouseLeft));
    Step();
    EXPECT_EQ(Input::mousePosition(), Vec2(300, 400));
}

TEST_F(InputTest, KeysPressedTogetherShareAFrameAndAQuickOneIsNotLost) {
    InputFeed::SetKey(Key::W, true);
    InputFeed::SetKey(Key::Space, true);
    InputFeed::SetKey(Key::Space, false);
    Step();
    EXPECT_TRUE(Input::WasKeyPressed(Key::W) && Input::WasKeyPressed(Key::Space));

    // A second down event for a key that is already held is no new press. The release of Space,
    // held over from the first frame, arrives in this one.
    InputFeed::SetKey(Key::W, true);
    Step();
    EXPECT_TRUE(Input::IsKeyHeld(Key::W) && !Input::IsKeyHeld(Key::Space));
    EXPECT_FALSE(Input::WasKeyPressed(Key::W));
}

TEST_F(InputTest, ATouchGoesThroughItsPhasesAndIsNoMouseClick) {
    std::vector<TouchPhase> phases;
    // This runs once for each of the four actions below, so phases gets one entry per action. It
    // needs a touch to be present, as front() on an empty list is undefined.
    Pointer finger(Pointer::Device::Touch, [&] {
        Step();
        phases.push_back(Input::touches().front().phase);
        EXPECT_FALSE(Input::IsKeyHeld(Key::MouseLeft));
    });
    finger.Press({5, 5});
    finger.MoveTo({9, 5});
    // The key event makes a frame pass in which the finger does not move, which gives the Resting
    // phase.
    finger.SetKey(Key::A, true);
    finger.Release();
    Step();

    using enum TouchPhase;
    EXPECT_THAT(phases, ElementsAre(Began, Moved, Resting, Ended));
    EXPECT_TRUE(Input::touches().empty());
}

TEST_F(InputTest, AxesEaseTowardTheKeysAndTurnRoundFromTheMiddle) {
    InputFeed::SetKey(Key::D, true);
    InputFeed::SetKey(Key::Down, true);
    Step(0.1f);
    // An axis gains 6 a second: 0.6 after 0.1 s, and after 0.2 s it is held at the limit of 1. The
    // raw axis jumps there at once.
    EXPECT_NEAR(Input::SmoothedAxis("Horizontal"), 0.6f, 1e-5f);
    EXPECT_EQ(Input::RawAxis("Horizontal"), 1);
    Step(0.1f);
    EXPECT_EQ(Input::SmoothedAxis("Vertical"), -1);

    // Turning round drops the old value first: 0.05 s from 0 gives -0.3, where easing down from 1
    // would give 0.7.
    InputFeed::SetKey(Key::D, false);
    InputFeed::SetKey(Key::Left, true);
    Step(0.05f);
    EXPECT_NEAR(Input::SmoothedAxis("Horizontal"), -0.3f, 1e-5f);

    InputFeed::ReleaseAll();
    Step(0.2f);
    EXPECT_EQ(Input::SmoothedAxis("Vertical"), 0);
    EXPECT_THROW(Input::SmoothedAxis("Sideways"), std::invalid_argument);
}

TEST_F(InputTest, MouseMotionLastsAFrameAndGamepadTiltStays) {
    // The first position only sets where counting starts. The 30 to the right and the nudge of -20
    // are then scaled by 0.1 to 3 and -2.
    InputFeed::MoveMouse({100, 100});
    InputFeed::MoveMouse({130, 100});
    InputFeed::NudgeMouse({0, -20});
    InputFeed::MoveStick(GamepadStick::Left, {0.5f, 0});
    InputFeed::MoveStick(GamepadStick::Right, {0, -1});
    Step();
    EXPECT_EQ(Vec2(Input::SmoothedAxis("Mouse X"), Input::SmoothedAxis("Mouse Y")), Vec2(3, -2));
    Step();
    EXPECT_EQ(Input::SmoothedAxis("Mouse X"), 0);
    EXPECT_EQ(Vec2(Input::SmoothedAxis("Horizontal"), Input::SmoothedAxis("Joystick Y")), Vec2(0.5f, -1));
}

TEST_F(InputTest, TheSameSwipeMeasuresTheSameOnAnyScreenByMouseOrTouch) {
    std::string calls;
    float travel = 0;
    fingers().onDown.Add([&] { calls += 'd'; });
    fingers().onUp.Add([&] { calls += 'u'; });
    fingers().onUpdate.Add([&](const Finger& finger) { travel += finger.scaledDelta.y; });

    Pointer(Pointer::Device::Mouse).Drag({100, 0}, {100, 240});
    // No button is down, so this long move adds nothing to travel and calls neither handler.
    Pointer(Pointer::Device::Mouse).MoveTo({100, 900});
    EXPECT_NEAR(travel, 480, 0.01f);

    // On this screen 480 pixels add 480, as much as 240 pixels did on the screen before it.
    screen().size = {1080, 1920};
    Pointer(Pointer::Device::Touch).Drag({100, 0}, {100, 480});
    EXPECT_NEAR(travel, 960, 0.01f);
    EXPECT_EQ(calls, "dudu");
}

}  // namespace
}  // namespace engine
