#pragma once

#include <array>

#include "engine/math/color.hpp"
#include "engine/math/math.hpp"

namespace engine {

struct Geometry;
class Mesh;
class Texture;

/// How a mesh looks: the values of a material after a property block has had its say.
struct Surface {
    Color albedo =
        Colors::white;  ///< multiplies the mesh's own colours; alpha below 1 lets the scene through
    Color emission = Colors::black;
    const Texture* texture = nullptr;
    float gloss = 1;  ///< multiplies the mesh's own
    bool lit = true;
    bool castsShadows = true;
    bool receivesShadows = true;

    bool operator==(const Surface&) const = default;
};

/// An unlit, blended quadrilateral that shows from both sides.
struct Quad {
    /// In world space: the texture's bottom left, bottom right, top right and top left.
    std::array<Vec3, 4> corners;
    std::array<Color, 4> colors;
    const Texture* texture = nullptr;
    int drawOrder = 0;  ///< a higher one is drawn later, whatever its distance
    /// Laid over the quad as the texture is. The quad shows only as far as the mask is opaque.
    const Texture* mask = nullptr;
};

/// Takes what a `Drawable` shows to one camera in one frame. Batching, culling and sorting happen behind it.
class DrawList {
public:
    void AddMesh(const Mesh& mesh, const Mat4& matrix, const Surface& surface);
    virtual void AddGeometry(const Geometry& geometry, const Mat4& matrix, const Surface& surface) = 0;
    virtual void AddQuad(const Quad& quad) = 0;
    /// A quad that faces the camera, turned by `angle` in its plane. Without a texture it is a soft dot.
    virtual void AddBillboard(const Texture* texture, Vec3 center, Vec2 size, float angle, Color color) = 0;

    virtual Vec3 cameraForward() const = 0;

protected:
    ~DrawList() = default;
};

}  // namespace engine
