/*
 * Scales a transform up by a step at each bounce and eases it back in between. The amount added so
 * far is kept apart from the transform's real scale: a bounce raises the amount and sets the scale
 * from it, while the steps in between lower both.
 */
#include "kit/animations/bouncer.hpp"

#include <algorithm>

namespace kit {

void Bouncer::Describe(Class<Bouncer>& type) {
    type.Field("_targetTransform", &Bouncer::_targetTransform);
    type.Field("_rectTransform", &Bouncer::_rectTransform);
    type.Field("_rect", &Bouncer::_rect);
    type.Field("_iterationScale", &Bouncer::_iterationScale);
    type.Field("_maxScale", &Bouncer::_maxScale).Range(0);
    type.Field("_zoomOutSpeed", &Bouncer::_zoomOutSpeed).Range(0);
    type.Field("_linkedBouncer", &Bouncer::_linkedBouncer);
    type.Field("_startScale", &Bouncer::_startScale);
    type.Action("Bounce", &Bouncer::Bounce);
}

void Bouncer::Bounce() {
    AddScale(_iterationScale);
    target().SetLocalScale(_startScale + _additionalScale);
    // Linked bouncers call their own links in turn, so the links must not form a cycle, or the
    // calls would never end.
    for (const auto& linked : _linkedBouncer) linked->Bounce();
}

void Bouncer::Tick() {
    const Vec3 scale = target().localScale();
    if (scale.x <= _startScale.x || scale.y <= _startScale.y) return;

    const float decay = Time::deltaTime() * _zoomOutSpeed;
    target().SetLocalScale(Lerp(scale, _startScale, decay));
    // With a speed of 5, a step of 0.2 and a frame of 0.02 s, `decay` is 0.1 and the amount falls
    // by 0.02.
    AddScale(-decay * _iterationScale);
}

void Bouncer::AddScale(float step) {
    _additionalScale = std::clamp(_additionalScale + step, 0.0f, _maxScale);
}

void BounceData::Bounce(float step, float maximum) {
    if (!Enabled) return;
    _additionalScale = std::max(0.0f, std::min(_additionalScale + step, maximum));
    Target->SetLocalScale(1 + _additionalScale);
}

void BounceData::OnUpdate(float step, float speed) {
    if (_additionalScale <= 0) return;
    const float decay = Time::deltaTime() * speed;
    Target->SetLocalScale(Lerp(Target->localScale(), Vec3(1), decay));
    _additionalScale = std::max(0.0f, _additionalScale - decay * step);
}

}  // namespace kit
