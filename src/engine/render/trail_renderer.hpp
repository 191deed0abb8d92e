#pragma once

#include <vector>

#include "engine/math/gradient.hpp"
#include "engine/render/drawable.hpp"

namespace engine {

/// A ribbon along the way that its object has lately come, narrowing to a point. It starts afresh when
/// enabled.
class TrailRenderer : public Drawable {
public:
    static void Describe(Class<TrailRenderer>& type);

    /// Forgets the way so far, as after a jump to another place.
    void Clear() { _points.clear(); }

    void Draw(DrawList& list) const override;

    float time = 0.25f;  ///< seconds until a point is gone
    float width = 0.2f;  ///< at the head, in world units
    float widthMultiplier = 1;
    Gradient colorsAlong;  ///< from the head at 0 to the tail at 1

protected:
    void Enabled() override;
    void LateTick() override;

private:
    struct Point {
        Vec3 position;
        float age;
    };

    std::vector<Point> _points;  ///< oldest first
};

}  // namespace engine
