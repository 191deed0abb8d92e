/*
 * Drives a scale held as one number, which `SetScale` limits and writes to the targets. Each tick
 * writes it again, even at rest, so a scale set on them from elsewhere does not last.
 */
#include "kit/animations/pulser.hpp"

#include <algorithm>

#include "core/models/changeable.hpp"

namespace kit {

void Pulser::Describe(Class<Pulser>& type) {
    type.Base<AnimationModule>();
    type.Field("_selfTarget", &Pulser::_selfTarget);
    type.Field("_targets", &Pulser::_targets);
    type.Field("_zoomDelta", &Pulser::_zoomDelta);
    type.Field("_zoomOutSpeed", &Pulser::_zoomOutSpeed).Range(0);
    type.Field("_maxScale", &Pulser::_maxScale).Range(1);
    type.Field("_customAxis", &Pulser::_customAxis);
    type.Field("_scaleAxis", &Pulser::_scaleAxis);
}

void Pulser::SetScale(float scale) {
    // The lower bound is applied last, so a `_maxScale` below 1 still gives 1.
    _currentScale = std::max(1.0f, std::min(scale, _maxScale));

    Vec3 scales(_currentScale);
    // The comparison adds 1 where the axis is 0: at a scale of 1.2, the axes (1, 0, 1) give (1.2,
    // 1, 1.2).
    if (_customAxis) scales = _scaleAxis * _currentScale + Vec3(glm::lessThanEqual(_scaleAxis, Vec3(0)));
    for (const auto& target : _targets) target->SetLocalScale(scales);
    if (_selfTarget) transform().SetLocalScale(scales);
}

void ChangeablePulser::Describe(Class<ChangeablePulser>& type) {
    type.Field("_view", &ChangeablePulser::_view);
    type.Field("_pulser", &ChangeablePulser::_pulser);
}

Changeable& ChangeablePulser::view() {
    if (!_view) _view = FindAbove<Changeable>(Inactive::Include);
    return Own(_view);
}

void ChangeablePulser::Enabled() {
    WhileEnabled(view().onChange.On(this, &ChangeablePulser::OnChange));
}

}  // namespace kit
