#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <span>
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

inline std::array<std::int8_t, 3> PackNormal(Vec3 unit) {
    const auto pack = [](float value) {
        // A shape that is absurdly large has normals that are no numbers.
        if (std::isnan(value)) return std::int8_t{0};
        return static_cast<std::int8_t>(static_cast<int>(value * 127 + 128.5f) - 128);
    };
    return {pack(unit.x), pack(unit.y), pack(unit.z)};
}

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

    /// The box round this one after `matrix` has moved it.
    Extent Transformed(const Mat4& matrix) const;
};

/// Triangles, clockwise seen from outside. The display keeps a copy until `revision` changes.
struct Geometry : Object {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    Extent extent;
    std::uint32_t revision = 0;

    void Clear();
    /// Adds a moved copy of `source` and returns its vertices, to be coloured.
    std::span<Vertex> Append(const Geometry& source, const Mat4& matrix);
};

}  // namespace engine
