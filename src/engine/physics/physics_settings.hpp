#pragma once

#include <array>

#include "engine/assets/asset.hpp"
#include "engine/math/math.hpp"
#include "engine/scene/layers.hpp"

namespace engine {

/// Settings/Physics.yaml. Without a table of collisions, every layer collides with every other.
class PhysicsSettings : public Asset {
public:
    static void Describe(Class<PhysicsSettings>& type);

    LayerMask CollisionMask(int layer) const { return _collisions.at(layer); }
    LayerMask raycastLayers() const {
        return LayerMask{~_hiddenFromRays.bits}.Without(Layers::ignoreRaycast);
    }

    Vec3 gravity{0, -9.81f, 0};

private:
    void ReadCollisions(const Data& data);

    std::array<LayerMask, Layers::limit> _collisions;
    LayerMask _hiddenFromRays{0};
};

}  // namespace engine
