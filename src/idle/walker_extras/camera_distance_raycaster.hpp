#pragma once

#include <optional>

#include "engine/scene/layers.hpp"
#include "idle/prelude.hpp"

namespace idle {

/// Keeps a camera at its resting place, or in front of whatever stands between that and this object.
class CameraDistanceRaycaster : public Component {
public:
    static void Describe(Class<CameraDistanceRaycaster>& type);

private:
    void LateTick() override;

    Ref<Transform> _camera;
    Ref<Transform> _restingPlace;
    /// Of the sphere that is cast; 0 casts a ray.
    float _radius = 0;
    /// The gap that it keeps to an obstacle.
    float _clearance = 0.1f;
    /// The share of the way to its place that the camera goes per second.
    float _smoothing = 25;
    std::optional<LayerMask> _layers;

    std::optional<float> _distance;
};

}  // namespace idle
