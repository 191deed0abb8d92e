#pragma once

#include "engine/input/keys.hpp"
#include "idle/prelude.hpp"

namespace idle {

class SimpleWalkerController;

/// What the player asks of a character. The axes run from -1 to 1.
class CharacterInput : public Component {
public:
    virtual float horizontal() const = 0;
    virtual float vertical() const = 0;
    virtual bool isJumpPressed() const = 0;
};

/// Arrows and WASD. It also steers the walker on its object, if there is one.
class CharacterKeyboardInput : public CharacterInput {
public:
    static void Describe(Class<CharacterKeyboardInput>& type);

    float horizontal() const override;
    float vertical() const override;
    bool isJumpPressed() const override;

private:
    void Starting() override;
    void PhysicsTick() override;

    Key _jumpKey = Key::Space;

    Ref<SimpleWalkerController> _walker;
};

/// The gamepad's left stick and bottom button.
class CharacterJoystickInput : public CharacterInput {
public:
    static void Describe(Class<CharacterJoystickInput>& type);

    float horizontal() const override;
    float vertical() const override;
    bool isJumpPressed() const override;

private:
    float _deadZone = 0.2f;
};

}  // namespace idle
