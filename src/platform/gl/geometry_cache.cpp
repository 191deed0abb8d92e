/*
 * Keeps one vertex array with its buffers for each geometry and draws batches from it, uploading
 * again only when the revision differs. Instances go through a single buffer that is refilled for
 * each instanced batch.
 */
#include "platform/gl/geometry_cache.hpp"

namespace platform {
namespace {

using engine::Instance;
using engine::Vertex;

// The locations are those of scene_shaders.hpp.
constexpr GLuint firstInstanceLocation = 5;
constexpr GLuint locationCount = 10;

void SetVertexAttributes() {
    SetAttribute(0, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    SetAttribute(1, 4, GL_BYTE, sizeof(Vertex), offsetof(Vertex, normal));
    SetAttribute(2, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, albedo));
    SetAttribute(3, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, emission));
    SetAttribute(4, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
}

void SetInstanceAttributes() {
    SetAttribute(5, 4, GL_UNSIGNED_BYTE, sizeof(Instance), offsetof(Instance, albedo));
    // A matrix input takes four locations in a row, one for each column, here 6 to 9.
    for (GLuint column = 0; column < 4; ++column)
        SetAttribute(6 + column, 4, GL_FLOAT, sizeof(Instance),
                     offsetof(Instance, matrix) + column * sizeof(engine::Vec4));
    for (GLuint location = firstInstanceLocation; location < locationCount; ++location)
        glVertexAttribDivisor(location, 1);
}

}  // namespace

void GeometryCache::Draw(const engine::Batch& batch) {
    const engine::Geometry& geometry = *batch.geometry;
    Copy& copy = _copies[geometry];
    glBindVertexArray(copy.layout);
    // A new copy has no revision yet, which differs from any number, so its first draw uploads.
    if (std::exchange(copy.revision, geometry.revision) != geometry.revision) {
        Upload(GL_ARRAY_BUFFER, copy.vertices, geometry.vertices);
        Upload(GL_ELEMENT_ARRAY_BUFFER, copy.indices, geometry.indices);
        // This reads the array buffer that the vertex upload left bound.
        SetVertexAttributes();
    }

    const auto count = static_cast<GLsizei>(batch.indexCount);
    // The offset is in bytes: index 300 starts at byte 1200.
    const auto* first = reinterpret_cast<const void*>(batch.firstIndex * sizeof(std::uint32_t));
    if (batch.instances.empty()) {
        glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, first);
    } else {
        Upload(GL_ARRAY_BUFFER, _instances, batch.instances);
        // The instance buffer is shared but attributes belong to each vertex array, so they are
        // set on the one being drawn.
        SetInstanceAttributes();
        glDrawElementsInstanced(GL_TRIANGLES, count, GL_UNSIGNED_INT, first,
                                static_cast<GLsizei>(batch.instances.size()));
    }
    ++_drawCalls;
}

}  // namespace platform
