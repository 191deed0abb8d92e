/*
 * Times whole frames of 2304 lit cubes drawn straight through OpenGL. The workload first builds
 * one cube's corners and indices, then a place and colour for each cube, and uploads them to three
 * buffers under one vertex array. SetPairs ties those buffers to the four shader inputs, after
 * which a frame is just a clear, one draw call and a swap.
 */
#include <SDL.h>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "platform/gl/gl_objects.hpp"
#include "platform/gl_window.hpp"
#include "workload.hpp"

namespace {

using namespace engine;
using namespace platform;

// Light runs from 0.4 on a face turned away to about 1 on one facing the light. A normal of (0, 0,
// 1) gives 0.4 + 0.6 * 0.8 = 0.88.
constexpr const char* vertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec3 place;
layout(location = 3) in vec3 color;
uniform mat4 viewProjection;
out vec3 shade;
void main() {
    gl_Position = viewProjection * vec4(position + place, 1.0);
    shade = color * (0.4 + 0.6 * max(dot(normal, vec3(0.3, 0.5, 0.8)), 0.0));
})";

constexpr const char* fragmentShader = R"(
in vec3 shade;
out vec4 pixel;
void main() { pixel = vec4(shade, 1.0); })";

/// Feeds two shader inputs from `pairs`, whose items take turns.
void SetPairs(const GlBuffer& buffer, const std::vector<Vec3>& pairs, GLuint first, GLuint divisor) {
    Upload(GL_ARRAY_BUFFER, buffer, pairs);
    for (const GLuint i : {0, 1}) {
        SetAttribute(first + i, 3, GL_FLOAT, 2 * sizeof(Vec3), i * sizeof(Vec3));
        // Divisor 0 moves to the next pair at each corner, and 1 only at each cube. Corners feed
        // inputs 0 and 1, cubes 2 and 3, as the shader numbers them.
        glVertexAttribDivisor(first + i, divisor);
    }
}

/// The least that frame_picture_2304 could cost: its cubes in one instanced draw,
/// with no engine, no depth buffer and no smoothed edges.
void frame_picture_bare(benchmark::State& state) {
    // Declared first, so the context exists before any GL object is made and outlives them all.
    const GlWindow window(GlWindow::Kind::OnScreen, {540, 960});
    SDL_GL_SetSwapInterval(0);

    std::vector<Vec3> corners;
    std::vector<GLushort> indices;
    for (int face = 0; face < 6; ++face) {
        const Vec3 normal = glm::mat3(face < 3 ? 1 : -1)[face % 3];
        const Vec3 across = glm::mat3(1)[(face + 1) % 3];
        // Since across x along gives the normal, the corners run counterclockwise seen from
        // outside. Culling would drop the visible faces if this order were turned round.
        const Vec3 along = glm::cross(normal, across);
        for (const Vec3& corner : {-across - along, across - along, across + along, along - across})
            corners.insert(corners.end(), {(normal + corner) * 0.46f, normal});
        for (const int corner : {0, 1, 2, 0, 2, 3})
            indices.push_back(static_cast<GLushort>(face * 4 + corner));
    }
    constexpr int side = 48;
    std::vector<Vec3> cubes;
    for (int i = 0; i < side * side; ++i) {
        // Cell 0 becomes (0.5, 0.5), so its cube stands at (-23.5, -23.5); the last one stands at
        // (23.5, 23.5).
        const Vec2 cell = Vec2(i % side, i / side) + 0.5f;
        cubes.insert(cubes.end(), {Vec3(cell - side / 2.0f, 0), Vec3(cell / float{side}, 0.5f)});
    }

    const GlVertexArray layout;
    const GlBuffer cornerBuffer, cubeBuffer, indexBuffer;
    glBindVertexArray(layout);
    SetPairs(cornerBuffer, corners, 0, 0);
    SetPairs(cubeBuffer, cubes, 2, 1);
    // The vertex array records this binding, so it has to be bound by now.
    Upload(GL_ELEMENT_ARRAY_BUFFER, indexBuffer, indices);
    const GlProgram program(vertexShader, fragmentShader);
    program.Use();
    // At distance 100 the half width of 2.4 at depth 10 grows to 24, just half of the 48 cubes.
    program.Set("viewProjection",
                glm::translate(glm::frustumRH(-2.4f, 2.4f, -4.27f, 4.27f, 10.0f, 200.0f), {0, 0, -100}));
    glEnable(GL_CULL_FACE);

    const auto draw = [&] {
        glClear(GL_COLOR_BUFFER_BIT);
        glDrawElementsInstanced(GL_TRIANGLES, 36, GL_UNSIGNED_SHORT, nullptr, side * side);
        SDL_GL_SwapWindow(window.get());
    };
    for (int i = 0; i < 5; ++i) draw();
    for (auto _ : state) draw();
    // GL keeps an error until it is asked for, so one check covers all the frames.
    if (glGetError() != GL_NO_ERROR) throw std::runtime_error("the bare draw failed");
}
BENCHMARK(frame_picture_bare)->Repetitions(9)->Iterations(60)->Unit(benchmark::kMillisecond);

}  // namespace
