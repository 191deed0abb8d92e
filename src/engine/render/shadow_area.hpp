#pragma once

#include "engine/math/math.hpp"

namespace engine {

/// The square of the world, as the sun sees it, in which there are shadows. It covers what a camera sees of
/// the ground with room to spare, and stays put while it can: a move means drawing every shadow again.
class ShadowArea {
public:
    /// True when the area had to change.
    bool Cover(const Mat4& cameraViewProjection, Vec3 toSun);

    const Mat4& viewProjection() const { return _viewProjection; }
    float width() const { return _width; }

private:
    Vec3 _toSun;
    Vec3 _center;  ///< in the sun's space
    float _width = 0;
    Mat4 _viewProjection{1};
};

}  // namespace engine
