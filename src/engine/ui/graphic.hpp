#pragma once

#include "engine/ui/canvas_element.hpp"

namespace engine {

/// Something drawn on a canvas.
class Graphic : public CanvasElement {
public:
    static void Describe(Class<Graphic>& type);

    bool Catches(Vec2 point) override { return raycastTarget && rectTransform().rect().Contains(point); }

    Color color = Colors::white;
    /// Whether pointers stop at its rectangle, even where it is transparent.
    bool raycastTarget = true;
};

/// A graphic that can show just a part of itself: a progress bar or ring.
class Fillable : public Graphic {
public:
    static void Describe(Class<Fillable>& type);

    float fillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount) { _fillAmount = std::isnan(amount) ? 0 : Clamp01(amount); }

protected:
    Fill fill() const { return {_fillMethod, _fillAmount}; }

private:
    FillMethod _fillMethod = FillMethod::Horizontal;
    float _fillAmount = 1;
};

}  // namespace engine
