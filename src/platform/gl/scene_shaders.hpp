/*
 * Holds the GLSL for three jobs: shading surfaces, writing depth alone, and smoothing the finished
 * picture. `GlProgram` puts the version, precision and defines in front, so none of these sources
 * can stand alone. Outputs of a vertex shader and inputs of its fragment shader sit under matching
 * conditions and must change together. Attribute locations are shared with the geometry cache, and
 * uniforms are found by the names used here.
 */
#pragma once

// Lighting is worked out on colours as they are shown, which keeps the palette of the art and costs no
// conversion. Without a graphics card every varying and every texture fetch counts, hence the variants:
// LIT, SHADOWED, TEXTURED, MASKED and INSTANCED.
namespace platform::shaders {

// The cross products of the matrix's axes keep normals upright under uneven scaling. For a scale
// of 2, 1, 1 the normal (1, 1, 0) becomes (1, 2, 0) before it is normalized, where the plain
// matrix would tilt it to (2, 1, 0). The tint changes colour but not opacity, which comes from
// `albedo` alone. The shadow point is moved along the normal first, and it is not divided by w, so
// the shadow projection must be orthographic.
inline constexpr const char* surfaceVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 normalAndGloss;
layout(location = 2) in vec4 albedo;
layout(location = 3) in vec4 emission;
layout(location = 4) in vec2 uv;
layout(location = 5) in vec4 instanceAlbedo;
layout(location = 6) in mat4 instanceMatrix;

uniform mat4 viewProjection;
uniform mat4 toShadowMap;
uniform float shadowOffset;

out vec4 glow;
#ifdef LIT
out vec3 color;
out vec4 facing;
#endif
#ifdef SHADOWED
out vec3 shadowPoint;
#endif
#if defined(TEXTURED) || defined(MASKED)
out vec2 texturePoint;
#endif

void main() {
    vec3 world = position;
    vec3 normal = normalAndGloss.xyz;
    vec4 tint = vec4(1.0);
#ifdef INSTANCED
    world = (instanceMatrix * vec4(position, 1.0)).xyz;
    mat3 axes = mat3(instanceMatrix);
    normal = normalize(mat3(cross(axes[1], axes[2]), cross(axes[2], axes[0]), cross(axes[0], axes[1])) * normal);
    tint = instanceAlbedo;
#endif
    gl_Position = viewProjection * vec4(world, 1.0);
    glow = vec4(emission.rgb * tint.rgb, albedo.a);
#ifdef LIT
    color = albedo.rgb * tint.rgb;
    facing = vec4(normal, normalAndGloss.w);
#endif
#ifdef SHADOWED
    shadowPoint = (toShadowMap * vec4(world + normal * shadowOffset, 1.0)).xyz;
#endif
#if defined(TEXTURED) || defined(MASKED)
    texturePoint = uv;
#endif
}
)";

// Shadow is the mean of four reads at the corners of a small square, so two lit reads give 0.5.
// Direct light is full from a cosine of 0.8, as 0.8 times 1.25 is 1. Four squarings raise the
// highlight to the 16th power, and multiplying it by itself makes it the 32nd. Colour is capped at
// 1 before it is multiplied by alpha; the texture and the mask then scale all four channels, which
// keeps the result premultiplied.
inline constexpr const char* surfaceFragment = R"(
uniform vec3 toSun;
uniform vec3 toCamera;
uniform vec3 toHighlight;
uniform vec3 sun;
uniform vec3 sky;
uniform vec3 ground;
uniform float rim;
uniform float shadowSpread;
uniform sampler2D baseMap;
uniform sampler2D mask;
uniform highp sampler2DShadow shadowMap;

in vec4 glow;
#ifdef LIT
in vec3 color;
in vec4 facing;
#endif
#ifdef SHADOWED
in vec3 shadowPoint;
#endif
#if defined(TEXTURED) || defined(MASKED)
in vec2 texturePoint;
#endif
out vec4 result;

float Sunlight() {
#ifdef SHADOWED
    vec3 a = vec3(shadowSpread, shadowSpread, 0.0);
    vec3 b = vec3(-a.y, a.x, 0.0);
    return 0.25 * (texture(shadowMap, shadowPoint + a) + texture(shadowMap, shadowPoint - a) +
                   texture(shadowMap, shadowPoint + b) + texture(shadowMap, shadowPoint - b));
#else
    return 1.0;
#endif
}

void main() {
    vec3 shown = glow.rgb;
#ifdef LIT
    vec3 normal = normalize(facing.xyz);
    float sunlight = Sunlight() * clamp(dot(normal, toSun) * 1.25, 0.0, 1.0);
    shown += color * (mix(ground, sky, normal.y * 0.5 + 0.5) + sun * sunlight);

    float highlight = max(dot(normal, toHighlight), 0.0);
    highlight *= highlight;
    highlight *= highlight;
    highlight *= highlight;
    highlight *= highlight;
    float edge = 1.0 - abs(dot(normal, toCamera));
    shown += facing.w * (highlight * highlight * sunlight * 0.6 + edge * edge * edge * rim * 3.0);
#endif
    result = vec4(min(shown, 1.0) * glow.a, glow.a);
#ifdef TEXTURED
    result *= texture(baseMap, texturePoint);
#endif
#ifdef MASKED
    result *= texture(mask, texturePoint).a;
#endif
}
)";

// Uses the locations of the surface shader for position and matrix, so the same vertex arrays
// serve both.
inline constexpr const char* depthVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 6) in mat4 instanceMatrix;
uniform mat4 viewProjection;

void main() {
#ifdef INSTANCED
    gl_Position = viewProjection * (instanceMatrix * vec4(position, 1.0));
#else
    gl_Position = viewProjection * vec4(position, 1.0);
#endif
}
)";

// Depth is written without the shader's help, so there is nothing to output.
inline constexpr const char* depthFragment = "void main() {}";

// Vertices 0 to 3 give the points (0, 0), (1, 0), (0, 1) and (1, 1), which as a strip cover the
// whole target. Vertex 2, for one, has a low bit of 0 and a high bit of 1, and lands at (-1, 1) in
// clip space.
inline constexpr const char* screenVertex = R"(
out vec2 point;

void main() {
    point = vec2(gl_VertexID & 1, gl_VertexID >> 1);
    gl_Position = vec4(point * 2.0 - 1.0, 0.0, 1.0);
}
)";

/// Finds the direction of an edge from the brightness at a pixel's corners, and blurs along it: the farther,
/// the nearer it runs to an axis, since its steps are then longer.
inline constexpr const char* edgeFilterFragment = R"(
uniform sampler2D scene;
uniform vec2 texel;
in vec2 point;
out vec4 result;

vec4 At(vec2 offset) { return texture(scene, point + offset * texel); }
float Brightness(float x, float y) { return dot(At(vec2(x, y)).rgb, vec3(0.3, 0.55, 0.15)); }

void main() {
    float rising = Brightness(0.5, 0.5) - Brightness(-0.5, -0.5);
    float falling = Brightness(0.5, -0.5) - Brightness(-0.5, 0.5);
    vec2 along = vec2(falling - rising, falling + rising);
    along /= max(abs(along.x), abs(along.y)) + 0.02;
    along *= 0.5 + 0.6 * abs(abs(along.x) - abs(along.y));
    result = 0.5 * (At(along) + At(-along));
}
)";

}  // namespace platform::shaders
