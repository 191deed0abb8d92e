/*
 * Scrolls by setting the content's anchored y, from 0 at the top to the height that does not fit
 * in the viewport. A press fixes the grip, each hold turns the pointer into an offset and a
 * smoothed velocity, and `LateTick` takes over once the press is released.
 */
#include "engine/ui/scroll_view.hpp"

#include "engine/assets/class.hpp"
#include "engine/time/time.hpp"

namespace engine {
namespace {

constexpr float unitsPerNotch = 140;
/// The share of a drag past the end that the content follows.
constexpr float give = 0.3f;
// Per second.
constexpr float friction = 3;
constexpr float springBack = 14;
constexpr float velocityTracking = 25;

// Exponential decay, so two half frames shrink a value just as much as one whole frame.
float Remaining(float rate) {
    return std::exp(-rate * Time::realDeltaTime());
}

}  // namespace

void ScrollView::Describe(Class<ScrollView>& type) {
    type.Base<Control>();
    type.Field("content", &ScrollView::_content).Required();
}

RectTransform& ScrollView::viewport() const {
    return *_content->transform().parent()->sceneObject().FindAbove<RectTransform>(Inactive::Include);
}

void ScrollView::OnPress(const PointerEvent& pointer) {
    _held = true;
    _velocity = 0;
    // With offset 40 and the pointer at 100 the grip is -60; a pointer at 130 then wants offset
    // 70.
    _grip = offset() - rectTransform().ScreenToLocal(pointer.position).y;
}

void ScrollView::OnHold(const PointerEvent& pointer) {
    const float wanted = _grip + rectTransform().ScreenToLocal(pointer.position).y;
    // Past an end only part of the way counts: wanted -50 gives -15.
    const float reached = Lerp(WithinEnds(wanted), wanted, give);
    if (const float seconds = Time::realDeltaTime(); seconds > 0)
        _velocity = Lerp((reached - offset()) / seconds, _velocity, Remaining(velocityTracking));
    SetOffset(reached);
}

bool ScrollView::OnWheel(float notches) {
    _velocity = 0;
    SetOffset(WithinEnds(offset() - notches * unitsPerNotch));
    return true;
}

void ScrollView::LateTick() {
    if (_held) return;
    const float coasted = offset() + _velocity * Time::realDeltaTime();
    const float allowed = WithinEnds(coasted);
    const float excess = (coasted - allowed) * Remaining(springBack);
    // Velocity dies much faster past an end, so the spring soon wins.
    _velocity *= Remaining(excess == 0 ? friction : 2 * springBack);
    if (std::abs(_velocity) < 10) _velocity = 0;
    SetOffset(std::abs(excess) < 0.1f ? allowed : allowed + excess);
}

void ScrollView::Disabled() {
    _velocity = 0;
    if (_content) SetOffset(0);
}

float ScrollView::WithinEnds(float offset) const {
    // The inner maximum keeps the bounds in order when the content is shorter than the viewport.
    return std::clamp(offset, 0.0f, std::max(_content->size().y - viewport().size().y, 0.0f));
}

}  // namespace engine
