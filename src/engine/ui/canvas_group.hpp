#pragma once

#include "engine/ui/canvas_element.hpp"

namespace engine {

/// Fades or switches off everything on and below its object. At alpha 0 none of that catches pointers.
class CanvasGroup final : public CanvasElement {
public:
    static void Describe(Class<CanvasGroup>& type);

    float alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = Clamp01(alpha); }

    void Affect(CanvasContext& context) override;

    bool interactable = true;
    bool catchesPointers = true;
    /// A backdrop gets only the presses that hit no other UI, and the UI ray cast passes through it.
    bool backdrop = false;

private:
    float _alpha = 1;
};

}  // namespace engine
