#pragma once

#include <variant>
#include <vector>

#include "engine/render/scenery.hpp"
#include "engine/render/shadow_area.hpp"

namespace engine {

class Drawable;

/// Turns what the drawables show to one camera into a few batches. Colours travel in the vertices, so only
/// a texture or the shadow settings split a batch, however many meshes and materials there are.
class ViewBuilder final : public DrawList {
public:
    ViewBuilder();

    /// Fills the batches and shadows of `view`, whose camera and lighting are set already.
    void Build(View& view, const Quat& cameraRotation, std::span<const Drawable* const> drawables);

    void AddGeometry(const Geometry& geometry, const Mat4& matrix, const Surface& surface) override;
    void AddQuad(const Quad& quad) override;
    void AddBillboard(const Texture* texture, Vec3 center, Vec2 size, float angle, Color color) override;
    Vec3 cameraForward() const override { return _cameraAxes[2]; }

private:
    struct Blended {
        int drawOrder;
        float depth;
        std::variant<Figure, Quad> shape;
    };

    float DepthOfCurrent() const;
    void BatchMoving(View& view);
    void BatchInstances(View& view, std::span<const Figure> copies);
    void BatchBlended(View& view);
    void AppendQuad(const Quad& quad);
    /// Gives what was appended to `_stream` since `firstIndex` to the last batch if it is alike, else to a
    /// new one.
    void Extend(std::vector<Batch>& batches, std::size_t firstIndex, Batch kind) const;

    Scenery _scenery;
    ShadowArea _shadowArea;
    std::uint32_t _shadowRevision = 0;
    Texture _dot;

    glm::mat3 _cameraAxes{1};
    Frustum _seen;
    std::optional<Frustum> _sunlit;
    const Drawable* _current = nullptr;
    std::size_t _figuresOfCurrent = 0;

    std::vector<Figure> _moving;
    std::vector<Figure> _merged;
    std::vector<Blended> _blended;
    std::vector<Instance> _instances;
    Geometry _stream;  ///< all that moves, in world space
};

}  // namespace engine
