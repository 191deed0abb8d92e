/*
 * Splits a slider into three layers: the base keeps the value and notifies, the middle one
 * animates, and the last ones draw on a particular kind of image. A new look needs only
 * `ApplyProgress`, and a new way of moving needs `OnSetValue`.
 */
#pragma once

#include "core/models/slider.hpp"
#include "kit/prelude.hpp"

namespace engine {
class Image;
class ShapeImage;
}  // namespace engine

namespace kit {

/// Shows a progress from 0 to 1.
class MonoSlider : public Component, public ISlider {
public:
    // The value last set, which may be ahead of what is drawn.
    float value() const override { return _value; }
    void SetValue(float progress) override;

protected:
    // Called before `onChange`, when `value()` already returns `progress`.
    virtual void OnSetValue(float previous, float progress) = 0;

private:
    float _value = 0;
};

/// Eases from the last value that was set to the new one.
class SmoothSlider : public MonoSlider {
public:
    static void Describe(Class<SmoothSlider>& type);

protected:
    // Receives the steps of the tween, so it may run many times for one `SetValue`.
    virtual void ApplyProgress(float progress) = 0;
    void OnSetValue(float previous, float progress) override;

private:
    float _smoothTime = 0;
    Tween _sliderTween;
};

class ImageSlider : public SmoothSlider {
public:
    static void Describe(Class<ImageSlider>& type);

private:
    void ApplyProgress(float progress) override;

    Ref<Image> _image;
};

class ShapeImageSlider : public SmoothSlider {
public:
    static void Describe(Class<ShapeImageSlider>& type);

private:
    void ApplyProgress(float progress) override;

    Ref<ShapeImage> _image;
};

}  // namespace kit
