#pragma once

#include <GLES3/gl3.h>

#include <cstddef>
#include <span>
#include <string_view>
#include <utility>

#include "engine/math/color.hpp"
#include "engine/math/math.hpp"

// Owners of GL names. Each needs the context to be current for as long as it lives.
namespace platform {

template <void (*Generate)(GLsizei, GLuint*), void (*Delete)(GLsizei, const GLuint*)>
class GlName {
public:
    GlName() { Generate(1, &_name); }
    GlName(GlName&& other) noexcept : _name(std::exchange(other._name, 0)) {}
    GlName& operator=(GlName&& other) noexcept {
        std::swap(_name, other._name);
        return *this;
    }
    ~GlName() { Delete(1, &_name); }

    operator GLuint() const { return _name; }

private:
    GLuint _name = 0;
};

using GlBuffer = GlName<glGenBuffers, glDeleteBuffers>;
using GlTexture = GlName<glGenTextures, glDeleteTextures>;
using GlVertexArray = GlName<glGenVertexArrays, glDeleteVertexArrays>;
using GlFramebuffer = GlName<glGenFramebuffers, glDeleteFramebuffers>;
using GlRenderbuffer = GlName<glGenRenderbuffers, glDeleteRenderbuffers>;

/// Binds `buffer` to `target` and replaces its content.
template <class Range>
void Upload(GLenum target, const GlBuffer& buffer, const Range& items) {
    const auto bytes = std::as_bytes(std::span(items));
    glBindBuffer(target, buffer);
    glBufferData(target, static_cast<GLsizeiptr>(bytes.size()), bytes.data(), GL_DYNAMIC_DRAW);
}

/// Feeds a shader input from the bound array buffer. Integers arrive as fractions of their range.
void SetAttribute(GLuint location, int components, GLenum type, std::size_t stride, std::size_t offset);

/// Sets the filters of the bound texture and clamps it at its edges.
void SetSampling(GLint minification, GLint magnification);

/// Copies all of one framebuffer over all of another, which it leaves bound.
void Blit(GLuint from, engine::Vec2Int fromSize, GLuint to, engine::Vec2Int toSize,
          GLbitfield what = GL_COLOR_BUFFER_BIT);

/// A framebuffer with storage of its own.
class GlSurface {
public:
    enum class Kind { ColorOnly, WithDepth, Multisampled };

    explicit GlSurface(Kind kind = Kind::ColorOnly) : _kind(kind) {}

    /// Binds it. Its content is lost when the size is a new one.
    void Bind(engine::Vec2Int size);
    operator GLuint() const { return _framebuffer; }
    /// What was drawn, unless it is multisampled.
    GLuint texture() const { return _texture; }

private:
    Kind _kind;
    engine::Vec2Int _size;
    GlFramebuffer _framebuffer;
    GlTexture _texture;
    GlRenderbuffer _samples;
    GlRenderbuffer _depth;
};

class GlProgram {
public:
    /// The sources start after the version and precision lines, and `defines` goes before both.
    /// Throws the compiler's message.
    GlProgram(std::string_view vertexSource, std::string_view fragmentSource, std::string_view defines = "");
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;
    ~GlProgram();

    void Use() const { glUseProgram(_name); }

    // These set a uniform of the program in use.
    void Set(const char* uniform, int value) const;
    void Set(const char* uniform, float value) const;
    void Set(const char* uniform, engine::Vec2 value) const;
    void Set(const char* uniform, engine::Vec3 value) const;
    void Set(const char* uniform, const engine::Mat4& value) const;

private:
    GLuint _name;
};

}  // namespace platform
