#pragma once

#include <optional>
#include <vector>

#include "engine/math/math.hpp"

namespace engine {

struct Geometry;

enum class ShapeKind { Box, Sphere, Capsule, Cylinder, Cone, Torus, Lathe, Prism, Plane, Quad, Tile };

/// A primitive, centred on the origin and filling `size`. Round ones stand along y.
struct Primitive {
    ShapeKind kind = ShapeKind::Box;
    Vec3 size{1};
    std::optional<float> round;  ///< radius of the edges of a box or cylinder; bevel of a tile
    float corner = 0;            ///< radius of a box's four upright edges, where that is larger
    float taper = 1;             ///< the top's width as a share of the bottom's
    float arc = 360;             ///< how much of a torus there is
    int sides = 0;               ///< round the axis; 0 is as few as look round at that size
    bool faceted = false;
    /// A lathe's (radius, height) from the bottom up, or a prism's outline in (x, y). `size` scales them.
    std::vector<Vec2> points;
};

/// Appends the shape's positions, normals and triangles.
void BuildShape(const Primitive& shape, Geometry& into);

}  // namespace engine
