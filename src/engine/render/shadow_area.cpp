/*
 * Fits a square shadow map around what the camera can see, looking along the sunlight. The visible
 * part of the world is measured in the sun's space, and the previous area is kept while it still
 * covers that without too much waste. When the area does change, its width is kept if possible and
 * its centre moves in whole texels. The result of Cover tells the caller whether the area is a new
 * one.
 */
#include "engine/render/shadow_area.hpp"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/frame.hpp"

namespace engine {
namespace {

constexpr float tallestReceiver = 3;
constexpr float farthestShadow = 80;  ///< from the camera
// The depth covered on either side of the centre, which the projection maps to -1 and 1.
constexpr float halfDepth = 100;
constexpr float spare = 1.2f;
constexpr float mostWaste = 1.7f;

/// What the camera sees between the ground and the tallest receiver, turned into the sun's space.
Extent SeenBy(const Mat4& cameraViewProjection, const Quat& intoSunSpace) {
    const Mat4 toWorld = glm::inverse(cameraViewProjection);
    const auto unproject = [&](Vec2 corner, float depth) {
        const Vec4 point = toWorld * Vec4(corner, depth, 1);
        // Undoes the perspective: points that went through the inverse projection have to be
        // divided by their w.
        return Vec3(point) / point.w;
    };
    Extent seen;
    for (const Vec2& corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(-1, 1), Vec2(1, 1)}) {
        const Vec3 start = unproject(corner, -1);
        const Vec3 sight = unproject(corner, 1) - start;
        const Ray ray{start, Normalized(sight)};
        const float reach = std::min(glm::length(sight), farthestShadow);
        for (const float height : {0.0f, tallestReceiver}) {
            // For a sight line that falls by 0.5 per unit from a height of 10, the ground is 20
            // away and the height of 3 is 14 away. Lines that do not point downwards run to their
            // full reach, and the clamp keeps heights above the camera from giving points behind
            // it.
            const float distance = ray.direction.y < 0 ? (height - start.y) / ray.direction.y : reach;
            seen.Add(intoSunSpace * ray.GetPoint(std::clamp(distance, 0.0f, reach)));
        }
    }
    return seen;
}

}  // namespace

bool ShadowArea::Cover(const Mat4& cameraViewProjection, Vec3 toSun) {
    const Quat intoSunSpace = glm::inverse(RotationFacing(-toSun, Axis::forward));
    const Extent seen = SeenBy(cameraViewProjection, intoSunSpace);
    const float needed = std::max({seen.size().x, seen.size().y, 1.0f});
    // The farthest that the visible part extends from the present centre, so a view that has
    // drifted to one side counts as uncovered even if its size would fit.
    const Vec2 reach = glm::max(seen.max - _center, _center - seen.min);
    const bool covers = std::max(reach.x, reach.y) <= _width / 2;
    if (toSun == _toSun && covers && _width <= needed * mostWaste) return false;

    // Keeping the width, and moving by whole texels, leaves the shadows' edges exactly where they were.
    if (_width < needed * 1.1f || _width > needed * mostWaste) _width = needed * spare;
    // If 10 is needed, the width becomes 12, and it then stays while the need is between about 7.1
    // and 10.9.
    const float texel = _width / Shadows::resolution;
    _center = glm::round(seen.center() / texel) * texel;
    _toSun = toSun;
    _viewProjection = glm::scale(Mat4(1), Vec3(2 / _width, 2 / _width, 1 / halfDepth)) *
                      glm::translate(Mat4(1), -_center) * glm::mat4_cast(intoSunSpace);
    return true;
}

}  // namespace engine
