#pragma once

#include <array>
#include <optional>

#include "engine/math/math.hpp"

namespace engine {

inline Rect Between(Vec2 min, Vec2 max) {
    return {min, max - min};
}

inline Rect Grown(const Rect& rect, float margin) {
    return Between(rect.min() - margin, rect.max() + margin);
}

inline Rect Intersection(const Rect& a, const Rect& b) {
    return Between(glm::max(a.min(), b.min()), glm::min(a.max(), b.max()));
}

inline bool IsEmpty(const Rect& rect) {
    return !(rect.size.x > 0 && rect.size.y > 0);
}

/// Bottom left, bottom right, top left, top right.
inline std::array<Vec2, 4> Corners(const Rect& rect) {
    return {rect.min(), Vec2(rect.max().x, rect.min().y), Vec2(rect.min().x, rect.max().y), rect.max()};
}

/// The screen pixels that enclose a rectangle; empty when it reaches behind the camera.
inline Rect ScreenBounds(const Rect& rect, const Mat4& toClipSpace, Vec2 screenSize) {
    Vec2 min(INFINITY);
    Vec2 max(-INFINITY);
    for (const Vec2& corner : Corners(rect)) {
        const Vec4 clip = toClipSpace * Vec4(corner, 0, 1);
        if (clip.w <= 0) return {};
        const Vec2 pixel = (Vec2(clip) / clip.w + 1.0f) * 0.5f * screenSize;
        min = glm::min(min, pixel);
        max = glm::max(max, pixel);
    }
    return Between(min, max);
}

/// The point of the plane z = 0 that is seen at a screen pixel, if any.
inline std::optional<Vec2> Unproject(Vec2 pixel, const Mat4& toClipSpace, Vec2 screenSize) {
    const auto flat = [&](int column) {
        return glm::dvec3(toClipSpace[column].x, toClipSpace[column].y, toClipSpace[column].w);
    };
    const glm::dmat3 planeToScreen(flat(0), flat(1), flat(3));
    if (glm::determinant(planeToScreen) == 0) return {};
    const glm::dvec3 point = glm::inverse(planeToScreen) * glm::dvec3(pixel / screenSize * 2.0f - 1.0f, 1);
    if (!(point.z > 0)) return {};
    return Vec2(point / point.z);
}

}  // namespace engine
