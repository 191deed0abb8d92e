#pragma once

#include "engine/math/math.hpp"
#include "survival/survival_test.hpp"

/// Does at random all that a player and a window can do to the running game, on frames from 1 ms to 1/3 s.
class Monkey {
public:
    explicit Monkey(Dice& dice) : _dice(dice) {}

    /// Throws `bot::Failure` when the game reports an error.
    void Play(double seconds);

private:
    void Act();
    void Click();
    void Drag();
    void Touch();
    void PressKey();
    void Resize();
    void Step();

    /// Also a little beyond the window, as a held mouse can be.
    engine::Vec2 AnyPoint();
    /// Where a button is, whatever lies over it. Blind taps alone would hardly ever buy anything.
    engine::Vec2 AnyButton();

    Dice& _dice;
    double _played = 0;
    std::array<bool, 3> _fingersDown{};
};
