#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

#include "engine/assets/asset.hpp"
#include "engine/render/geometry.hpp"
#include "engine/render/shapes.hpp"
#include "engine/scene/ref.hpp"

namespace engine {

class Mesh;

/// A primitive, a group of parts or another mesh, with its place and its copies. See docs/rendering.md.
struct MeshPart : Primitive {
    static void Describe(Class<MeshPart>& type);
    void Read(const Data& data);

    std::vector<MeshPart> parts;
    Ref<Mesh> mesh;

    Vec3 at;
    std::optional<Vec3> base;  ///< in place of `at`: where the middle of its underside is
    Vec3 rotation;
    Vec3 scale{1};

    int repeat = 1;
    Vec3 step;
    Vec3 turn;
    int rows = 1;
    Vec3 rowStep;
    std::optional<Vec3> mirror;  ///< the scale that makes its mirror image

    // What is not given is that of the group.
    std::vector<Color> colors;  ///< its copies take them in turn
    std::optional<Color> bottom;
    std::optional<float> gloss;
    std::optional<float> glow;
    std::optional<int> material;

    /// Baking makes this many, every copy counted, and a shape that makes none still counts as one. Known
    /// once it is read.
    std::int64_t triangles = 0;

private:
    void ReadShape(const Data& data);
    void ReadMesh(const Data& data);
    void ReadColor(const Data& data);
    void ReadMirror(const Data& data);
    void CountTriangles(const Data& data);
};

/// Coloured primitives baked into triangles. Baking waits until something draws or measures it.
class Mesh : public Asset {
public:
    Mesh() = default;
    explicit Mesh(MeshPart root) : _root(std::move(root)) {}

    /// Null while it is being read.
    const MeshPart* root() const { return _root ? &*_root : nullptr; }

    /// One for each material of the renderer that shows it.
    const std::deque<Geometry>& pieces() const;
    Extent extent() const;

protected:
    /// One part, or a list of them.
    void Read(const Data& data) override;

private:
    std::optional<MeshPart> _root;
    mutable std::deque<Geometry> _pieces;
};

}  // namespace engine
