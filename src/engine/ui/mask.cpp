/*
 * Narrows the inherited clip to this rectangle's bounds on the screen, so nested masks leave only
 * their overlap.
 */
#include "engine/ui/mask.hpp"

#include "engine/runtime/application.hpp"
#include "engine/ui/rects.hpp"

namespace engine {

void Mask::Affect(CanvasContext& context) {
    const Mat4 toClipSpace = context.worldToClipSpace * transform().localToWorld();
    context.clip =
        Intersection(context.clip, ScreenBounds(rectTransform().rect(), toClipSpace, screen().size));
}

}  // namespace engine
