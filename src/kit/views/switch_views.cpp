/*
 * Turns show and hide into timed switches of a collider, a particle system or a whole object.
 * Nothing changes gradually here, so the returned tweens are delays whose callbacks do the
 * switching, and a caller can still place them in a sequence like any other view's tween.
 */
#include "kit/views/switch_views.hpp"

#include "engine/particles/particle_system.hpp"
#include "engine/physics/collider.hpp"

namespace kit {
namespace {

// Unscaled time lets the switch happen even while game time is slowed or paused. The link matters
// because the callbacks hold a raw pointer to the view and must not run after it is gone.
Tween SwitchLater(const IView* view, float seconds, Action action) {
    return tween::Delay(seconds, std::move(action)).UseUnscaledTime().SetLink(view);
}

}  // namespace

void ColliderView::Describe(Class<ColliderView>& type) {
    type.Field("_showDelay", &ColliderView::_showDelay).Range(0);
    type.Field("_disableDelay", &ColliderView::_disableDelay).Range(0);
    type.Field("_collider", &ColliderView::_collider).Required();
}

Tween ColliderView::Show() {
    return SwitchLater(this, _showDelay, [this] { _collider->SetEnabled(true); });
}

Tween ColliderView::Hide() {
    return SwitchLater(this, _disableDelay, {this, &ColliderView::ForceHide});
}

void ColliderView::ForceHide() {
    _collider->SetEnabled(false);
}

void ParticleView::Describe(Class<ParticleView>& type) {
    type.Field("_getFromComponent", &ParticleView::_getFromComponent);
    type.Field("_particle", &ParticleView::_particle);
    type.Field("_useDelay", &ParticleView::_useDelay);
    type.Field("_startDelay", &ParticleView::_startDelay).Range(0);
    type.Field("_stopDelay", &ParticleView::_stopDelay).Range(0);
}

Tween ParticleView::Show() {
    return SwitchLater(this, _useDelay ? _startDelay : 0, [this] { particle().Play(); });
}

Tween ParticleView::Hide() {
    return SwitchLater(this, _useDelay ? _stopDelay : 0, [this] { particle().Stop(); });
}

void ParticleView::ForceHide() {
    particle().Stop();
    // `Hide` only stops the system; a forced hide also removes the particles that are already out.
    particle().Clear();
}

ParticleSystem& ParticleView::particle() {
    // `_particle` has to be assigned when `_getFromComponent` is off; otherwise it is not used.
    return _getFromComponent ? Own(_ownParticle) : *_particle;
}

void EventCameraView::Describe(Class<EventCameraView>& type) {
    type.Field("_seftTarget", &EventCameraView::_seftTarget);
    type.Field("_target", &EventCameraView::_target);
    type.Field("_showDelay", &EventCameraView::_showDelay).Range(0);
    type.Field("_hideDelay", &EventCameraView::_hideDelay).Range(0);
    type.Field("_triggerOnShow", &EventCameraView::_triggerOnShow);
    type.Field("_triggerOnHide", &EventCameraView::_triggerOnHide);
}

Tween EventCameraView::Pulse() {
    // With a show delay of 1 and a hide delay of 2, the object is active from 1 to 3. Both delays
    // apply, whether a show or a hide started the pulse.
    return tween::Sequence()
        .SetLink(this)
        .AppendPause(_showDelay)
        .AppendCall([this] { target().SetActive(true); })
        .AppendPause(_hideDelay)
        .AppendCall({this, &EventCameraView::ForceHide});
}

}  // namespace kit
