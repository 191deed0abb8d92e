/*
 * Turns taps and drags into mouse input spread over many frames: Tap and Drag only set a stroke,
 * Move plays it frame by frame, and a pause follows the release.
 */
#include "bot/hand.hpp"

#include "engine/input/input.hpp"
#include "engine/input/keys.hpp"

namespace bot {

using namespace engine;

namespace {

constexpr float tapSeconds = 0.08f;
constexpr float dragSeconds = 0.6f;
constexpr float pauseSeconds = 0.35f;
/// The share of a stroke in which the pointer moves.
constexpr float moving = 0.6f;

}  // namespace

Hand::Hand() {
    InputFeed::ReleaseAll();
}

void Hand::Tap(Vec2 point) {
    _stroke = {point, point, tapSeconds};
}

void Hand::Drag(Vec2 from, Vec2 to) {
    _stroke = {from, to, dragSeconds};
}

void Hand::Move(float seconds) {
    _restLeft -= seconds;
    if (!_stroke) return;
    // Taken before the time is added, so the first frame presses exactly at `from`. A drag arrives
    // after 0.36 s and holds still until 0.6 s.
    const float done = _stroke->elapsed / _stroke->duration;
    _stroke->elapsed += seconds;
    InputFeed::MoveMouse(glm::mix(_stroke->from, _stroke->to, Clamp01(done / moving)));
    InputFeed::SetKey(Key::MouseLeft, done < 1);
    if (done < 1) return;
    _stroke.reset();
    Rest(pauseSeconds);
}

}  // namespace bot
