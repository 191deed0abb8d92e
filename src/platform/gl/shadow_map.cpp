/*
 * Renders depth as the light sees it into one of two square layers and hands back the texture to
 * sample. Draw refreshes the still layer when its revision changes, and returns it as it is when
 * nothing moves. Otherwise it lays the moving casters over a copy, so the still layer stays
 * reusable.
 */
#include "platform/gl/shadow_map.hpp"

#include "platform/gl/scene_shaders.hpp"

namespace platform {
namespace {

constexpr int side = engine::Shadows::resolution;

}  // namespace

ShadowMap::Layer::Layer() {
    glBindTexture(GL_TEXTURE_2D, depth);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, side, side);
    SetSampling(GL_LINEAR, GL_LINEAR);
    // With comparison on, the linear filter blends the pass or fail results of neighbouring
    // texels, which softens the edges.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glBindTexture(GL_TEXTURE_2D, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth, 0);
}

ShadowMap::ShadowMap()
    : _program(shaders::depthVertex, shaders::depthFragment),
      _instancedProgram(shaders::depthVertex, shaders::depthFragment, "#define INSTANCED") {}

GLuint ShadowMap::Draw(const engine::Shadows& shadows, GeometryCache& geometry) {
    glViewport(0, 0, side, side);
    // The revision starts out empty and so equals no number, which makes the first call draw the
    // layer.
    if (std::exchange(_stillRevision, shadows.stillRevision) != shadows.stillRevision) {
        glBindFramebuffer(GL_FRAMEBUFFER, _still.framebuffer);
        glClear(GL_DEPTH_BUFFER_BIT);
        DrawCasters(shadows.still, shadows.viewProjection, geometry);
    }
    if (shadows.moving.empty()) return _still.depth;

    // The copy covers the whole target, so it needs no clear. DrawCasters binds no framebuffer and
    // relies on this one staying bound.
    Blit(_still.framebuffer, {side, side}, _all.framebuffer, {side, side}, GL_DEPTH_BUFFER_BIT);
    DrawCasters(shadows.moving, shadows.viewProjection, geometry);
    return _all.depth;
}

void ShadowMap::DrawCasters(const std::vector<engine::Batch>& casters, const engine::Mat4& viewProjection,
                            GeometryCache& geometry) {
    // The outermost texels stay clear, so that all beyond the map lies in the sun.
    glEnable(GL_SCISSOR_TEST);
    glScissor(1, 1, side - 2, side - 2);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes depths away from the light, more so on steep slopes, so that lit surfaces do not
    // shadow themselves.
    glPolygonOffset(2, 4);
    for (const engine::Batch& batch : casters) {
        const GlProgram& program = batch.instances.empty() ? _program : _instancedProgram;
        program.Use();
        program.Set("viewProjection", viewProjection);
        geometry.Draw(batch);
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    // Left on, the scissor would also clip the next glClear.
    glDisable(GL_SCISSOR_TEST);
}

}  // namespace platform
