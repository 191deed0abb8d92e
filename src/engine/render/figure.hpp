#pragma once

#include "engine/render/draw_list.hpp"
#include "engine/render/frame.hpp"

namespace engine {

/// A geometry placed in the world.
struct Figure {
    const Geometry* geometry = nullptr;
    Mat4 matrix{1};
    Surface surface;

    Extent extent() const { return geometry->extent.Transformed(matrix); }

    /// What the display has to bind. A texture one texel wide is a ramp, and goes into the vertices instead:
    /// so characters that each have a gradient of their own still share a draw call.
    const Texture* boundTexture() const;

    /// Adds its triangles in world space, with the surface worked into their vertices.
    void AppendTo(Geometry& target) const;
};

/// The volume that a camera or the sun sees.
class Frustum {
public:
    explicit Frustum(const Mat4& viewProjection = Mat4(1));

    bool Touches(const Extent& extent) const;

private:
    std::array<Vec4, 6> _planes;
};

}  // namespace engine
