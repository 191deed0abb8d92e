#pragma once

#include "kit/prelude.hpp"

namespace kit {

namespace AnimationsTemplate {

/// Overshoots a little.
inline Tween ZoomIn(const Ref<Transform>& target, float zoom, float duration) {
    return tween::Scale(target, zoom, duration).SetEase(Ease::OutBack);
}

/// Swells a little first.
inline Tween ZoomOut(const Ref<Transform>& target, float duration) {
    return tween::Scale(target, 0, duration).SetEase(Ease::InBack);
}

}  // namespace AnimationsTemplate

}  // namespace kit
