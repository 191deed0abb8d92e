/*
 * Works surfaces into vertices, so that figures of different colours can share one geometry, and
 * tests boxes against the volume of a view. Ramps are sampled per vertex here and therefore never
 * reported as a texture to bind.
 */
#include "engine/render/figure.hpp"

namespace engine {
namespace {

bool IsRamp(const Texture* texture) {
    return texture && texture->width() == 1 && !texture->texels().empty();
}

std::uint8_t Multiply(std::uint8_t a, std::uint8_t b) {
    // Adding 255 makes 255 a true one without a division: 128 * 255 + 255 shifted by 8 is 128
    // again, and 0 stays 0.
    return static_cast<std::uint8_t>((a * b + 255) >> 8);
}

Texel Multiply(Texel a, Texel b) {
    return {Multiply(a.r, b.r), Multiply(a.g, b.g), Multiply(a.b, b.b), Multiply(a.a, b.a)};
}

Texel AddLight(Texel a, Texel b) {
    const auto sum = [](int x, int y) { return static_cast<std::uint8_t>(std::min(x + y, 255)); };
    return {sum(a.r, b.r), sum(a.g, b.g), sum(a.b, b.b)};
}

}  // namespace

const Texture* Figure::boundTexture() const {
    return IsRamp(surface.texture) ? nullptr : surface.texture;
}

void Figure::AppendTo(Geometry& target) const {
    const Texel albedo = Texel::From(surface.albedo);
    const Texel emission = Texel::From(surface.emission);
    const auto ramp = IsRamp(surface.texture) ? surface.texture->texels() : std::span<const Texel>();
    // Fixed point in which 256 is 1. The clamp keeps the later product within an int.
    const int gloss = surface.lit ? Truncate(std::clamp(surface.gloss, 0.0f, 127.0f) * 256) : 0;

    for (Vertex& vertex : target.Append(*geometry, matrix)) {
        Texel tint = albedo;
        if (!ramp.empty()) {
            // Rows are picked, not blended: with 4 texels a v of 0.5 gives 1.5 and so row 1, and
            // the last row needs a v of 1.
            const float row = Clamp01(vertex.uv.y) * static_cast<float>(ramp.size() - 1);
            tint = Multiply(tint, ramp[static_cast<std::size_t>(row)]);
        }
        vertex.albedo = Multiply(vertex.albedo, tint);
        vertex.emission = AddLight(Multiply(vertex.emission, tint), emission);
        vertex.gloss = static_cast<std::int8_t>(std::min(vertex.gloss * gloss / 256, 127));
        if (!surface.lit) {
            // Albedo has to be added before it is cleared; its alpha stays for blending.
            vertex.emission = AddLight(vertex.emission, vertex.albedo);
            vertex.albedo = {.a = vertex.albedo.a};
        }
    }
}

Frustum::Frustum(const Mat4& viewProjection) {
    // A point is inside while -w <= x <= w, and likewise for y and z, so each sum or difference of
    // rows is a plane that faces inwards. Their lengths are not 1, which is fine as only signs are
    // read.
    const Mat4 rows = glm::transpose(viewProjection);
    _planes = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
               rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
}

bool Frustum::Touches(const Extent& extent) const {
    const Vec3 center = extent.center();
    const Vec3 half = extent.size() * 0.5f;
    return !extent.isEmpty() && std::ranges::all_of(_planes, [&](Vec4 plane) {
        // Tests the corner furthest along the plane's normal. A box outside near an edge of the
        // volume may still pass, but one that is partly inside is not rejected.
        return glm::dot(Vec3(plane), center) + glm::dot(glm::abs(Vec3(plane)), half) + plane.w >= 0;
    });
}

}  // namespace engine
