/*
 * Wraps the OpenGL ES calls that the passes share: compiling programs, feeding attributes, copying
 * between framebuffers and sizing surfaces. Most of them act on whatever is bound at the time, so
 * callers must bind first, and several leave a new binding behind. Shaders that fail to build and
 * surfaces the device refuses are reported by exceptions.
 */
#include "platform/gl/gl_objects.hpp"

#include <fmt/format.h>

#include <array>
#include <stdexcept>

namespace platform {
namespace {

void Attach(GLuint program, GLenum stage, std::string_view defines, std::string_view source) {
    // The version has to be the first line of a shader, so the defines can only come after it.
    const std::string text = fmt::format("#version 300 es\nprecision highp float;\n{}\n{}", defines, source);
    const char* start = text.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &start, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // An attached shader is only marked for deletion and lives as long as the program holds it, so
    // its status and log can still be read below.
    glDeleteShader(shader);

    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled) return;
    std::array<char, 1024> log{};
    glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
    throw std::runtime_error(fmt::format("a shader does not compile: {}", log.data()));
}

}  // namespace

void SetAttribute(GLuint location, int components, GLenum type, std::size_t stride, std::size_t offset) {
    glEnableVertexAttribArray(location);
    // Every type but float is normalized: an unsigned byte of 255 arrives as 1.0, a signed one of
    // 127 as well.
    glVertexAttribPointer(location, components, type, type != GL_FLOAT, static_cast<GLsizei>(stride),
                          reinterpret_cast<const void*>(offset));
}

void SetSampling(GLint minification, GLint magnification) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minification);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magnification);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void Blit(GLuint from, engine::Vec2Int fromSize, GLuint to, engine::Vec2Int toSize, GLbitfield what) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    // Resolving samples needs equal sizes, and there nearest copies pixel for pixel. Linear
    // smooths a change of scale but is valid for colour only, so a depth copy needs equal sizes
    // too.
    glBlitFramebuffer(0, 0, fromSize.x, fromSize.y, 0, 0, toSize.x, toSize.y, what,
                      fromSize == toSize ? GL_NEAREST : GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, to);
}

void GlSurface::Bind(engine::Vec2Int size) {
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    // With an unchanged size the storage and attachments still stand, and binding is enough.
    if (std::exchange(_size, size) == size) return;

    const bool multisampled = _kind == Kind::Multisampled;
    const auto attach = [&](GLuint storage, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, storage);
        // Zero samples give ordinary storage, so one call serves every kind.
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, multisampled ? 4 : 0, format, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, storage);
    };
    if (multisampled) {
        // Multisampled colour sits in a renderbuffer, which no shader can sample; it has to be
        // copied out with `Blit` first.
        attach(_samples, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    } else {
        glBindTexture(GL_TEXTURE_2D, _texture);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        SetSampling(GL_LINEAR, GL_LINEAR);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _texture, 0);
    }
    // Depth gets the same size and sample count as the colour, without which the framebuffer would
    // be incomplete.
    if (_kind != Kind::ColorOnly) attach(_depth, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw std::runtime_error(
            fmt::format("the graphics device cannot draw {} x {} pixels", size.x, size.y));
}

GlProgram::GlProgram(std::string_view vertexSource, std::string_view fragmentSource, std::string_view defines)
    : _name(glCreateProgram()) {
    // Both stages get the same defines, so inputs and outputs under the same condition appear in
    // both or in neither.
    Attach(_name, GL_VERTEX_SHADER, defines, vertexSource);
    Attach(_name, GL_FRAGMENT_SHADER, defines, fragmentSource);
    glLinkProgram(_name);

    GLint linked = GL_FALSE;
    glGetProgramiv(_name, GL_LINK_STATUS, &linked);
    if (linked) return;
    std::array<char, 1024> log{};
    glGetProgramInfoLog(_name, log.size(), nullptr, log.data());
    throw std::runtime_error(fmt::format("a shader does not link: {}", log.data()));
}

GlProgram::~GlProgram() {
    glDeleteProgram(_name);
}

void GlProgram::Set(const char* uniform, int value) const {
    // A uniform that the program does not use has location -1, which OpenGL ignores. Callers can
    // therefore set the same uniforms on every variant. This holds for the other overloads too.
    glUniform1i(glGetUniformLocation(_name, uniform), value);
}

void GlProgram::Set(const char* uniform, float value) const {
    glUniform1f(glGetUniformLocation(_name, uniform), value);
}

void GlProgram::Set(const char* uniform, engine::Vec2 value) const {
    glUniform2f(glGetUniformLocation(_name, uniform), value.x, value.y);
}

void GlProgram::Set(const char* uniform, engine::Vec3 value) const {
    glUniform3f(glGetUniformLocation(_name, uniform), value.x, value.y, value.z);
}

void GlProgram::Set(const char* uniform, const engine::Mat4& value) const {
    // The matrix is stored column by column, as OpenGL expects, so it is not transposed.
    glUniformMatrix4fv(glGetUniformLocation(_name, uniform), 1, GL_FALSE, &value[0].x);
}

}  // namespace platform
