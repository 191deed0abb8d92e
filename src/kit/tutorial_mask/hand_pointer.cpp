/*
 * Animates a tutorial hand out of small tweens that can run alone or be chained into loops.
 * Motions go through Start, which kills the one running under this component's id and gives that
 * id to the new one. HandPointer loops press and release on the spot, while HandPointerSlider puts
 * a drag between them and then travels back. Disabling the component resets the pose.
 */
#include "kit/tutorial_mask/hand_pointer.hpp"

#include "engine/ui/canvas_group.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_tweens.hpp"

namespace kit {
namespace {

constexpr Ease handEase = Ease::InOutSine;

}  // namespace

void BaseHandPointer::Describe(Class<BaseHandPointer>& type) {
    type.Field("_hand", &BaseHandPointer::_hand).Required();
    type.Field("_circle", &BaseHandPointer::_circle).Required();
    type.Field("_circleCanvasGroup", &BaseHandPointer::_circleCanvasGroup).Required();
    type.Field("_clickDelay", &BaseHandPointer::_clickDelay).Range(0);
    type.Field("_clickDuration", &BaseHandPointer::_clickDuration).Range(0);
    type.Field("_repelDuration", &BaseHandPointer::_repelDuration).Range(0);
}

Tween BaseHandPointer::Press() {
    // Happens at the call, not when the sequence plays, so the ring is already gone during the
    // click delay.
    _circle->transform().SetLocalScale(0);
    // A separate tween begun when the ring is fully visible. It is not part of the sequence, which
    // can go on to the release while the ring fades.
    const Action fadeRing{this,
                          [this] { tween::Fade(_circleCanvasGroup, 0, _clickDuration).SetEase(handEase); }};
    return Start(
        tween::Sequence()
            .AppendPause(_clickDelay)
            .Append(tween::AnchoredMove(_hand, {-1.5f, 4.5f}, _clickDuration).SetEase(handEase))
            .Join(tween::Scale(_hand->transform(), {1, 0.8f, 1}, _clickDuration).SetEase(handEase))
            .Join(tween::Scale(_circle->transform(), 2, _clickDuration).SetEase(handEase))
            .Join(tween::Fade(_circleCanvasGroup, 1, _clickDuration).SetEase(handEase).OnComplete(fadeRing)));
}

Tween BaseHandPointer::Repel() {
    return Start(tween::Sequence()
                     .Join(tween::AnchoredMove(_hand, {0, 0}, _repelDuration).SetEase(handEase))
                     .Join(tween::Scale(_hand->transform(), 1, _repelDuration).SetEase(handEase))
                     .Join(tween::Scale(_circle->transform(), 0, _repelDuration).SetEase(handEase)));
}

void BaseHandPointer::ResetToDefault() {
    // Comes first, so that no running motion writes over the pose set below.
    tween::Kill(this);
    _circle->transform().SetLocalScale(0);
    _circleCanvasGroup->SetAlpha(0);
    _hand->SetAnchoredPosition({0, 0});
    _hand->transform().SetLocalScale(1);
}

Tween BaseHandPointer::Start(Tween motion) {
    // Kills before the new motion takes the same id; the other way round it would kill the new one
    // too.
    tween::Kill(this);
    return motion.SetId(this).SetLink(this);
}

Tween BaseHandPointer::FadeTo(float alpha) {
    // Fades use the canvas group as their id, so showing or hiding does not interrupt the hand's
    // motion, and a new fade replaces the last.
    tween::Kill(&canvasGroup());
    return tween::Fade(canvasGroup(), alpha, 0.35f).SetId(&canvasGroup());
}

void HandPointer::Describe(Class<HandPointer>& type) {
    type.Base<BaseHandPointer>();
    type.Field("_startClickingOnStart", &HandPointer::_startClickingOnStart);
}

Tween HandPointer::StartClicking(int loops) {
    // Press and Repel each pass through Start and its kill by id. The chain is evaluated from left
    // to right, so the press is already nested in the sequence when the release is built, and the
    // loop depends on nested motions outliving that kill.
    return Start(tween::Sequence().Append(Press()).Append(Repel()).Repeat(loops));
}

void HandPointer::Enabled() {
    if (_startClickingOnStart) StartClicking(Tween::forever);
}

void HandPointerSlider::Describe(Class<HandPointerSlider>& type) {
    type.Base<BaseHandPointer>();
    type.Field("_startSlidingOnStart", &HandPointerSlider::_startSlidingOnStart);
    type.Field("_startLocalPos", &HandPointerSlider::_startLocalPos);
    type.Field("_endLocalPos", &HandPointerSlider::_endLocalPos);
    type.Field("_moveDuration", &HandPointerSlider::_moveDuration).Range(0);
    type.Field("_moveBackDuration", &HandPointerSlider::_moveBackDuration).Range(0);
}

Tween HandPointerSlider::Slide() {
    return Start(tween::LocalMove(transform(), _endLocalPos, _moveDuration).SetEase(handEase));
}

Tween HandPointerSlider::SlideBack() {
    return Start(tween::LocalMove(transform(), _startLocalPos, _moveBackDuration).SetEase(Ease::Linear));
}

Tween HandPointerSlider::StartSliding(int loops) {
    // Only the first round needs this; later ones are brought back by SlideBack.
    transform().SetLocalPosition(_startLocalPos);
    // The release comes after the slide, so the finger stays down for the whole drag and is lifted
    // on the way back.
    return Start(
        tween::Sequence().Append(Press()).Append(Slide()).Append(Repel()).Append(SlideBack()).Repeat(loops));
}

void HandPointerSlider::ResetToDefault() {
    // The base kills the motion first, so a slide under way cannot move the hand off its start
    // again.
    BaseHandPointer::ResetToDefault();
    transform().SetLocalPosition(_startLocalPos);
}

void HandPointerSlider::Enabled() {
    if (_startSlidingOnStart) StartSliding(Tween::forever);
}

}  // namespace kit
