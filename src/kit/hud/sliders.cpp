/*
 * Stores a new progress at once and lets the drawn one follow through a tween. `SetValue` passes
 * the old and new values to `OnSetValue`, whose tween feeds the steps between them to
 * `ApplyProgress`, and there the image's fill is set.
 */
#include "kit/hud/sliders.hpp"

#include <utility>

#include "engine/ui/image.hpp"

namespace kit {

void MonoSlider::SetValue(float progress) {
    OnSetValue(std::exchange(_value, progress), progress);
    // Listeners get the target straight away, not when the easing ends.
    onChange.Dispatch(progress);
}

void SmoothSlider::Describe(Class<SmoothSlider>& type) {
    type.Field("_smoothTime", &SmoothSlider::_smoothTime).Range(0);
}

void SmoothSlider::OnSetValue(float previous, float progress) {
    // Two live tweens would both write the fill.
    _sliderTween.Kill();
    _sliderTween =
        tween::Value(previous, progress, _smoothTime, {this, &SmoothSlider::ApplyProgress}).SetLink(this);
}

void ImageSlider::Describe(Class<ImageSlider>& type) {
    type.Base<SmoothSlider>();
    type.Field("_image", &ImageSlider::_image).Required();
}

void ImageSlider::ApplyProgress(float progress) {
    _image->SetFillAmount(progress);
}

void ShapeImageSlider::Describe(Class<ShapeImageSlider>& type) {
    type.Base<SmoothSlider>();
    type.Field("_image", &ShapeImageSlider::_image).Required();
}

void ShapeImageSlider::ApplyProgress(float progress) {
    _image->SetFillAmount(progress);
}

}  // namespace kit
