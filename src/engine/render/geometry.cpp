/*
 * Moves boxes and triangles by a matrix, and gathers many geometries into one by appending moved
 * copies while keeping winding, normals and bounds in step.
 */
#include "engine/render/geometry.hpp"

namespace engine {

Extent Extent::Transformed(const Mat4& matrix) const {
    if (isEmpty()) return {};
    const Vec3 middle = matrix * Vec4(center(), 1);
    const Vec3 half = size() * 0.5f;
    // Sums how far each half axis reaches, which spares moving eight corners. A cube of half size
    // 1 turned by 45 degrees reaches 1.41 along two axes.
    const Vec3 reach =
        glm::abs(matrix[0]) * half.x + glm::abs(matrix[1]) * half.y + glm::abs(matrix[2]) * half.z;
    return {middle - reach, middle + reach};
}

void Geometry::Clear() {
    vertices.clear();
    indices.clear();
    extent = {};
    ++revision;
}

// The source must be another geometry, and the span returned holds only until the vertices next
// grow. `revision` is left as it is.
std::span<Vertex> Geometry::Append(const Geometry& source, const Mat4& matrix) {
    const glm::mat3 axes(matrix);
    const Vec3 offset = matrix[3];
    const bool mirrored = glm::determinant(axes) < 0;
    // Cofactors turn normals as the inverse transpose does, and still exist when an axis is flattened.
    const glm::mat3 turn =
        glm::mat3(glm::cross(axes[1], axes[2]), glm::cross(axes[2], axes[0]), glm::cross(axes[0], axes[1])) *
        (mirrored ? -1.0f : 1.0f);

    const auto firstVertex = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), source.vertices.begin(), source.vertices.end());
    const auto added = std::span(vertices).subspan(firstVertex);
    for (Vertex& vertex : added) {
        vertex.position = axes * vertex.position + offset;
        const Vec3 normal = turn * Vec3(vertex.normal[0], vertex.normal[1], vertex.normal[2]);
        const float squared = SqrLength(normal);
        // A normal too short, too long or not a number keeps its unturned value.
        if (squared > 1e-30f && squared < 1e30f)
            vertex.normal = PackNormal(normal * (1 / std::sqrt(squared)));
    }

    const std::size_t firstIndex = indices.size();
    indices.insert(indices.end(), source.indices.begin(), source.indices.end());
    for (std::uint32_t& index : std::span(indices).subspan(firstIndex)) index += firstVertex;
    // Mirroring reverses the winding, so 0 1 2 becomes 1 0 2 to stay clockwise from outside.
    if (mirrored)
        for (std::size_t i = firstIndex; i < indices.size(); i += 3) std::swap(indices[i], indices[i + 1]);

    extent.Add(source.extent.Transformed(matrix));
    return added;
}

}  // namespace engine
