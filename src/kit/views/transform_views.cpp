/*
 * Runs one show and hide for different vector properties of a transform. `TransformView` picks the
 * target, end values, delay and easing, while its subclasses supply the tween and the immediate
 * setter: scale in `ZoomView`, local angles in `RotateView`.
 */
#include "kit/views/transform_views.hpp"

namespace kit {

void TransformView::Describe(Class<TransformView>& type) {
    type.Field("_targetCurrentTransform", &TransformView::_targetCurrentTransform);
    type.Field("_target", &TransformView::_target);
    type.Field("_duration", &TransformView::_duration).Range(0);
    type.Field("_ease", &TransformView::_ease);
    type.Field("_customAxis", &TransformView::_customAxis);
    type.Field("_useDelay", &TransformView::_useDelay);
    type.Field("_showDelay", &TransformView::_showDelay).Range(0);
    type.Field("_hideDelay", &TransformView::_hideDelay).Range(0);
}

Tween TransformView::Show() {
    // Custom ends make the target jump to the start at once, even when a delay follows. With the
    // standard ends it is left as it stands, for instance partway through an interrupted hide.
    if (_customAxis) Set(target(), _start);
    return Animate(ends().shown, _showDelay);
}

Tween TransformView::Hide() {
    return Animate(ends().hidden, _hideDelay);
}

Tween TransformView::Animate(Vec3 value, float delay) const {
    return TweenTo(target(), value, _duration).SetEase(_ease).SetDelay(_useDelay ? delay : 0);
}

void ZoomView::Describe(Class<ZoomView>& type) {
    type.Base<TransformView>();
    // The base leaves `_start` and `_end` out of its own `Describe`, so each subclass registers
    // them under its own names.
    type.Field("_startScale", &ZoomView::_start);
    type.Field("_endScale", &ZoomView::_end);
}

Tween ZoomView::TweenTo(Transform& target, Vec3 scale, float duration) const {
    return tween::Scale(target, scale, duration);
}

void RotateView::Describe(Class<RotateView>& type) {
    type.Base<TransformView>();
    type.Field("_startRotation", &RotateView::_start);
    type.Field("_endRotation", &RotateView::_end);
}

Tween RotateView::TweenTo(Transform& target, Vec3 angles, float duration) const {
    return tween::LocalRotate(target, angles, duration);
}

}  // namespace kit
