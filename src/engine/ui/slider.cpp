/*
 * Turns the pointer's place along the rectangle into a value and shows it with the fill and the
 * handle. Drags and code both go through `SetValue`, which updates the visuals before it tells the
 * listeners.
 */
#include "engine/ui/slider.hpp"

#include "engine/assets/class.hpp"

namespace engine {

void Slider::Describe(Class<Slider>& type) {
    type.Base<Control>();
    type.Field("value", &Slider::_value).Range(0, 1);
    type.Field("fill", &Slider::_fill);
    type.Field("handle", &Slider::_handle);
}

void Slider::SetValue(float value) {
    // Comparing after the clamp keeps a drag beyond the end from raising the event again.
    if (std::isnan(value) || Clamp01(value) == _value) return;
    _value = Clamp01(value);
    ShowValue();
    onSlide.Invoke(_value);
}

void Slider::OnHold(const PointerEvent& pointer) {
    const Rect track = rectTransform().rect();
    // On a track from -100 to 100, x = 50 gives 0.75.
    SetValue((rectTransform().ScreenToLocal(pointer.position).x - track.min().x) / track.size.x);
}

void Slider::Created() {
    Control::Created();
    ShowValue();
}

void Slider::ShowValue() {
    if (_fill) _fill->SetFillAmount(_value);
    if (_handle) _handle->SetAnchors({_value, _handle->anchorMin().y}, {_value, _handle->anchorMax().y});
}

}  // namespace engine
