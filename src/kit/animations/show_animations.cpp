/*
 * Builds the tweens that bring objects into view by alpha, position, scale or rotation. Most of
 * the tweens are given only an end value, so the start state has to be in place before they run:
 * `Prepare` sets it for the classes based on `TweenAnimation`, and `Enabled` sets it for the other
 * two. Ends are computed from the fields or from a position read once, so playing again does not
 * add up.
 */
#include "kit/animations/show_animations.hpp"

#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_tweens.hpp"

namespace kit {

void AlphaAnimation::Describe(Class<AlphaAnimation>& type) {
    type.Base<TweenAnimation>();
    type.Field("_canvasGroup", &AlphaAnimation::_canvasGroup).Required();
    type.Field("_startValue", &AlphaAnimation::_startValue).Range(0, 1);
    type.Field("_endValue", &AlphaAnimation::_endValue).Range(0, 1);
    type.Field("_duration", &AlphaAnimation::_duration).Range(0);
    type.Field("_delay", &AlphaAnimation::_delay).Range(0);
}

void AlphaAnimation::Prepare(CanvasGroup& source) {
    source.SetAlpha(_startValue);
}

Tween AlphaAnimation::Animate(CanvasGroup& source) {
    // `Enabled` has just done this, so it matters for a direct call: it stops the tween of the
    // last enabling and puts the component's own canvas group back to `_startValue`.
    Restore();
    return tween::Fade(source, _endValue, _duration).SetDelay(_delay);
}

void LocalMoveAnimation::Describe(Class<LocalMoveAnimation>& type) {
    type.Base<TweenAnimation>();
    type.Field("_startPosition", &LocalMoveAnimation::_startPosition);
    type.Field("_positionDelta", &LocalMoveAnimation::_positionDelta);
    type.Field("_moveTime", &LocalMoveAnimation::_moveTime).Range(0);
    type.Field("_delay", &LocalMoveAnimation::_delay).Range(0);
    type.Field("_ease", &LocalMoveAnimation::_ease);
}

Tween LocalMoveAnimation::Animate(Transform& source) {
    // The end counts from `_startPosition`, not from where the object stands, so repeated plays do
    // not drift. A start of (0, -50, 0) with a delta of (0, 50, 0) ends at (0, 0, 0).
    return tween::LocalMove(source, _startPosition + _positionDelta, _moveTime)
        .SetEase(_ease)
        .SetDelay(_delay);
}

void ZoomAnimation::Describe(Class<ZoomAnimation>& type) {
    type.Base<TweenAnimation>();
    type.Field("_startScale", &ZoomAnimation::_startScale);
    type.Field("_endScale", &ZoomAnimation::_endScale);
    type.Field("_ease", &ZoomAnimation::_ease);
    type.Field("_duration", &ZoomAnimation::_duration).Range(0);
    type.Field("_delay", &ZoomAnimation::_delay).Range(0);
    type.Field("_autoHide", &ZoomAnimation::_autoHide);
    type.Field("_loop", &ZoomAnimation::_loop);
    // `Tween::forever` is the lowest count accepted here, so an endless loop can be set in the
    // field itself.
    type.Field("_loopsCount", &ZoomAnimation::_loopsCount).Range(Tween::forever);
    type.Field("_loopType", &ZoomAnimation::_loopType);
    type.Field("_autoHideDelay", &ZoomAnimation::_autoHideDelay).Range(0);
    type.Field("_hideEase", &ZoomAnimation::_hideEase);
    type.Field("_independentUpdate", &ZoomAnimation::_independentUpdate);
}

Tween ZoomAnimation::Animate(Transform& source) {
    const Tween zoom = tween::Scale(source, _endScale, _duration).SetEase(_ease);
    // Returns before the sequence is built, which is why neither pause nor the hiding applies to a
    // loop.
    if (_loop) return zoom.Repeat(_loopsCount, _loopType).UseUnscaledTime(_independentUpdate);

    // The delay is a step of the sequence. With a delay of 0.5, a duration of 1 and an auto-hide
    // delay of 2, the object is fully shown after 1.5 s, starts to hide at 3.5 s and is done at
    // 4.5 s.
    const Tween sequence = tween::Sequence().AppendPause(_delay).Append(zoom);
    // The result of this chain is dropped, so it relies on `sequence` being extended in place.
    // Hiding ends at `_startScale`, the same state that `Prepare` sets.
    if (_autoHide)
        sequence.AppendPause(_autoHideDelay)
            .Append(tween::Scale(source, _startScale, _duration).SetEase(_hideEase));
    return sequence.SetLink(source).UseUnscaledTime(_independentUpdate);
}

void ZoomPunchAnimation::Describe(Class<ZoomPunchAnimation>& type) {
    type.Base<TweenAnimation>();
    type.Field("_punch", &ZoomPunchAnimation::_punch);
    type.Field("_duration", &ZoomPunchAnimation::_duration).Range(0);
    type.Field("_looped", &ZoomPunchAnimation::_looped);
    type.Field("_loops", &ZoomPunchAnimation::_loops).Range(Tween::forever);
}

Tween ZoomPunchAnimation::Animate(Transform& source) {
    // The 2 is the vibrato. Without `_looped`, the count is 1 and `_loops` is ignored.
    return tween::PunchScale(source, _punch, _duration, 2).Repeat(_looped ? _loops : 1);
}

void RectTransformMoveAnimation::Describe(Class<RectTransformMoveAnimation>& type) {
    type.Field("_startAnchoredPosition", &RectTransformMoveAnimation::_startAnchoredPosition);
    type.Field("_endPositionAtStart", &RectTransformMoveAnimation::_endPositionAtStart);
    type.Field("_endAnchoredPosition", &RectTransformMoveAnimation::_endAnchoredPosition);
    type.Field("_durarion", &RectTransformMoveAnimation::_durarion).Range(0);
    type.Field("_ease", &RectTransformMoveAnimation::_ease);
}

RectTransform& RectTransformMoveAnimation::rectTransform() const {
    return Own(_rectTransform);
}

void RectTransformMoveAnimation::Created() {
    // Must be read before `Enabled` first moves the element to its start position: from then on,
    // the laid-out position can no longer be read from the element.
    _destination = _endPositionAtStart ? rectTransform().anchoredPosition() : _endAnchoredPosition;
}

void RectTransformMoveAnimation::Enabled() {
    // The tween is told only where to go, so the element has to be at its start first.
    rectTransform().SetAnchoredPosition(_startAnchoredPosition);
    _tween = tween::AnchoredMove(rectTransform(), _destination, _durarion).SetEase(_ease);
}

void RectTransformMoveAnimation::Disabled() {
    // Killed before the reset, or the tween could move the element away again.
    _tween.Kill();
    rectTransform().SetAnchoredPosition(_startAnchoredPosition);
}

void RotateAnimation::Describe(Class<RotateAnimation>& type) {
    type.Field("_startRotate", &RotateAnimation::_startRotate);
    type.Field("_endRotate", &RotateAnimation::_endRotate);
    type.Field("_duration", &RotateAnimation::_duration).Range(0);
    type.Field("_delay", &RotateAnimation::_delay).Range(0);
    type.Field("_ease", &RotateAnimation::_ease);
}

void RotateAnimation::Enabled() {
    // Set ahead of the tween, so the object already shows its start rotation while `_delay` runs.
    transform().SetLocalAngles(_startRotate);
    _rotateTween = tween::LocalRotate(transform(), _endRotate, _duration).SetEase(_ease).SetDelay(_delay);
}

}  // namespace kit
