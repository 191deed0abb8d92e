#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/math/math.hpp"
#include "engine/render/texture.hpp"
#include "engine/scene/object.hpp"

namespace engine {

/// Shown as (albedo x light + emission) x texture, so what is unlit has only emission.
struct Vertex {
    Vec3 position;
    std::array<std::int8_t, 3> normal{};  ///< 127 is 1
    std::int8_t gloss = 0;                ///< 127 is 1
    Texel albedo;
    Texel emission;
    Vec2 uv;
};

/// A box along the axes. It starts empty.
struct Extent {
    Vec3 min{std::numeric_limits<float>::max()};
    Vec3 max{std::numeric_limits<float>::lowest()};

    bool isEmpty() const { return min.x > max.x; }
    Vec3 center() const { return (min + max) * 0.5f; }
    Vec3 size() const { return max - min; }
    void Add(Vec3 point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    void Add(const Extent& other) {
        min = glm::min(min, other.min);
        max = glm::max(max, other.max);
    }
};

/// Triangles, clockwise seen from outside. The display keeps a copy until `revision` changes.
struct Geometry : Object {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    Extent extent;
    std::uint32_t revision = 0;

    void Clear() {
        vertices.clear();
        indices.clear();
        extent = {};
        ++revision;
    }
};

}  // namespace engine
