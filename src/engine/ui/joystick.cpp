/*
 * Turns a drag into a tilt, measured from a centre set by the press. The base stays hidden until
 * the pointer counts as dragging.
 */
#include "engine/ui/joystick.hpp"

#include "engine/assets/class.hpp"

namespace engine {

void Joystick::Describe(Class<Joystick>& type) {
    type.Base<Control>();
    type.Field("base", &Joystick::_base);
    type.Field("knob", &Joystick::_knob);
    type.Field("radius", &Joystick::_radius).Range(1);
    type.Field("onPress", &Joystick::onPress);
}

void Joystick::OnPress(const PointerEvent& pointer) {
    _center = rectTransform().ScreenToLocal(pointer.position);
    onPress.Invoke();
}

void Joystick::OnHold(const PointerEvent& pointer) {
    if (!pointer.isDrag) return;
    const Vec2 finger = rectTransform().ScreenToLocal(pointer.position);
    _tilt = ClampLength({(finger - _center) / _radius, 0}, 1);
    // Pulls the centre along past the rim: with a radius of 120 and the finger 180 to the right,
    // the tilt is 1 and the centre moves 60.
    _center = finger - _tilt * _radius;

    if (_base) {
        _base->sceneObject().SetActive(true);
        _base->transform().SetPosition(transform().PointToWorld({_center, 0}));
    }
    if (_knob) _knob->SetAnchoredPosition(_tilt * _radius);
}

void Joystick::OnRelease() {
    _tilt = {};
    if (_base) _base->sceneObject().SetActive(false);
}

void Joystick::Created() {
    Control::Created();
    OnRelease();
}

}  // namespace engine
