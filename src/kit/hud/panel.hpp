#pragma once

#include "kit/prelude.hpp"

namespace engine {
class CanvasGroup;
class RectTransform;
}  // namespace engine

namespace kit {

/// A canvas element that others move and fade, through the rect transform and canvas group on its object.
class Panel : public Component {
public:
    CanvasGroup& canvasGroup() const;
    RectTransform& rectTransform() const;

private:
    mutable Ref<CanvasGroup> _canvasGroup;
    mutable Ref<RectTransform> _rectTransform;
};

}  // namespace kit
