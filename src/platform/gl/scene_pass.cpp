/*
 * Draws each view of a frame into its target texture or the screen. A view first renders its
 * shadow map, then its opaque batches, then its blended ones into an offscreen surface, which is
 * finally resolved or filtered into place. Multisampling smooths the edges on a graphics card, and
 * a filter does so in software. Texture unit 0 is the active one between steps, and code that
 * switches units must switch back.
 */
#include "platform/gl/scene_pass.hpp"

#include <glm/ext/matrix_transform.hpp>

#include "platform/gl/scene_shaders.hpp"

namespace platform {
namespace {

using namespace engine;

constexpr int shadowUnit = 1;
constexpr int maskUnit = 2;
constexpr std::uint32_t indicesWorthFlushing = 15'000;

// In texels of the shadow map: how wide its edges are blurred, and how far from a surface it is read so that
// the surface does not shade itself.
constexpr float shadowSpread = 0.85f;
constexpr float shadowOffset = 1.2f;

Vec3 Channels(Color color) {
    return {color.r, color.g, color.b};
}

void SetView(const GlProgram& program, const View& view) {
    const Lighting& light = view.lighting;
    program.Set("viewProjection", view.viewProjection);
    program.Set("toSun", light.toSun);
    program.Set("toCamera", -view.forward);
    // The direction halfway between the sun and the camera; a surface facing it shows the
    // strongest highlight.
    program.Set("toHighlight", Normalized(light.toSun - view.forward));
    program.Set("sun", Channels(light.sun));
    program.Set("sky", Channels(light.sky));
    program.Set("ground", Channels(light.ground));
    program.Set("rim", light.rim);

    // Takes clip space, from -1 to 1, to texture space, from 0 to 1: halved, then moved by 0.5, so
    // -1 becomes 0.
    const Mat4 clipToTexture = glm::scale(glm::translate(Mat4(1), Vec3(0.5f)), Vec3(0.5f));
    program.Set("shadowMap", shadowUnit);
    program.Set("mask", maskUnit);
    program.Set("toShadowMap", clipToTexture * view.shadows.viewProjection);
    program.Set("shadowSpread", shadowSpread / Shadows::resolution);
    // The shader moves points in world units, so texels are turned into those. With a resolution
    // of 1000 and a width of 20, 1.2 texels are 0.024.
    program.Set("shadowOffset", shadowOffset / Shadows::resolution * view.shadows.width);
}

void Enable(GLenum capability, bool enabled) {
    enabled ? glEnable(capability) : glDisable(capability);
}

void Clear(Color color) {
    // Blending expects premultiplied colours, so the background is stored that way as well.
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

bool IsSoftwareRenderer() {
    const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name.find("llvmpipe") != name.npos || name.find("softpipe") != name.npos;
}

}  // namespace

ScenePass::ScenePass(TextureCache& textures)
    : _textures(textures),
      _inSoftware(IsSoftwareRenderer()),
      _scene(_inSoftware ? GlSurface::Kind::WithDepth : GlSurface::Kind::Multisampled) {}

int ScenePass::Draw(const Frame& frame, GLuint screen) {
    _geometry.Sweep();
    _targets.Sweep();
    // The scissor would also cut clears and framebuffer copies.
    glDisable(GL_SCISSOR_TEST);
    for (const View& view : frame.views)
        view.target ? DrawToTexture(view) : DrawToScreen(view, frame, screen);

    glBindFramebuffer(GL_FRAMEBUFFER, screen);
    glViewport(0, 0, frame.size.x, frame.size.y);
    // Only the last view is checked, so a view of the screen has to come after those with targets.
    const bool hasScreenView = !frame.views.empty() && !frame.views.back().target;
    if (!hasScreenView) Clear(Colors::black);
    const bool filtered = _inSoftware && hasScreenView;
    // The edge filter is one more draw call, made outside the geometry cache.
    return _geometry.TakeDrawCalls() + filtered;
}

void ScenePass::DrawToTexture(const View& view) {
    Target& target = _targets[*view.target];
    const Vec2Int size = view.target->size();
    DrawView(view, target.samples, size);
    glBindFramebuffer(GL_FRAMEBUFFER, target.resolved);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _textures.Bind(view.target),
                           0);
    Blit(target.samples, size, target.resolved, size);
}

void ScenePass::DrawToScreen(const View& view, const Frame& frame, GLuint screen) {
    // Adding 0.5 before the cut to integers rounds: 101 pixels at a scale of 0.5 give 51. A tiny
    // scale still leaves one pixel.
    const Vec2Int size = glm::max(Vec2Int(Vec2(frame.size) * frame.renderScale + 0.5f), 1);
    DrawView(view, _scene, size);
    if (_inSoftware) {
        if (!_edgeFilter) _edgeFilter.emplace(shaders::screenVertex, shaders::edgeFilterFragment);
        glBindFramebuffer(GL_FRAMEBUFFER, screen);
        glViewport(0, 0, frame.size.x, frame.size.y);
        glBindTexture(GL_TEXTURE_2D, _scene.texture());
        _edgeFilter->Use();
        // The filter steps in pixels of the scaled scene, not of the screen. Where brightness is
        // even its step is zero, and the pixel stays as it was.
        _edgeFilter->Set("texel", 1.0f / Vec2(size));
        // No buffers are needed, as the vertex shader works out the corners from the vertex
        // number.
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
        return;
    }
    // Samples resolve only into their own size and format, which the window need not have.
    _resolved.Bind(size);
    Blit(_scene, size, _resolved, size);
    Blit(_resolved, size, screen, frame.size);
}

void ScenePass::DrawView(const View& view, GlSurface& surface, Vec2Int size) {
    glFrontFace(GL_CW);
    glEnable(GL_CULL_FACE);
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    if (view.shadows.width > 0) {
        if (!_shadowMap) _shadowMap.emplace();
        // The shadow map is drawn before the surface is bound, because it needs a framebuffer of
        // its own.
        const GLuint depth = _shadowMap->Draw(view.shadows, _geometry);
        glActiveTexture(GL_TEXTURE0 + shadowUnit);
        glBindTexture(GL_TEXTURE_2D, depth);
    }
    glActiveTexture(GL_TEXTURE0);

    surface.Bind(size);
    glViewport(0, 0, size.x, size.y);
    Clear(view.lighting.background);
    glDepthFunc(GL_LESS);
    DrawBatches(view, view.opaque);

    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Blended surfaces may lie exactly on opaque ones, and without depth writes they do not hide
    // one another.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    DrawBatches(view, view.blended);

    // Clearing obeys this mask, so left off it would keep the next view's depth from being
    // cleared.
    glDepthMask(GL_TRUE);
    for (const GLenum capability : {GL_BLEND, GL_CULL_FACE, GL_DEPTH_TEST}) glDisable(capability);
    glBindVertexArray(0);
}

void ScenePass::DrawBatches(const View& view, const std::vector<Batch>& batches) {
    // The view's uniforms are set only when the program changes, so neighbouring batches of one
    // variant share them.
    const GlProgram* inUse = nullptr;
    for (const Batch& batch : batches) {
        if (const GlProgram& program = ProgramFor(view, batch); &program != inUse) {
            inUse = &program;
            program.Use();
            SetView(program, view);
        }
        // Unlit batches are drawn from both sides.
        Enable(GL_CULL_FACE, batch.lit);
        if (batch.texture) _textures.Bind(batch.texture);
        if (batch.mask) {
            glActiveTexture(GL_TEXTURE0 + maskUnit);
            _textures.Bind(batch.mask);
            glActiveTexture(GL_TEXTURE0);
        }
        _geometry.Draw(batch);
        // Lets other threads fill these triangles in while this one sets up the next.
        if (_inSoftware && batch.indexCount > indicesWorthFlushing) glFlush();
    }
}

const GlProgram& ScenePass::ProgramFor(const View& view, const Batch& batch) {
    // The defines are the key, and their fixed order gives equal features equal keys. Shadows need
    // the same positive width that makes `DrawView` draw the map. A program is built only if its
    // key is new, and the map never moves it, so `DrawBatches` can compare addresses.
    std::string defines;
    if (batch.lit) defines += "#define LIT\n";
    if (batch.receivesShadows && view.shadows.width > 0) defines += "#define SHADOWED\n";
    if (batch.texture) defines += "#define TEXTURED\n";
    if (batch.mask) defines += "#define MASKED\n";
    if (!batch.instances.empty()) defines += "#define INSTANCED\n";
    return _programs.try_emplace(defines, shaders::surfaceVertex, shaders::surfaceFragment, defines)
        .first->second;
}

}  // namespace platform
