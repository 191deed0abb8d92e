/*
 * Casts from this object toward the resting place and sets the camera on that line, as far out as
 * the way is free. Only the distance is remembered and smoothed, so a change of direction takes
 * effect at once.
 */
#include "idle/walker_extras/camera_distance_raycaster.hpp"

#include "engine/physics/physics.hpp"

namespace idle {

void CameraDistanceRaycaster::Describe(Class<CameraDistanceRaycaster>& type) {
    type.Field("_camera", &CameraDistanceRaycaster::_camera).Required();
    type.Field("_restingPlace", &CameraDistanceRaycaster::_restingPlace).Required();
    type.Field("_radius", &CameraDistanceRaycaster::_radius).Range(0);
    type.Field("_clearance", &CameraDistanceRaycaster::_clearance).Range(0);
    type.Field("_smoothing", &CameraDistanceRaycaster::_smoothing).Range(0);
    type.Field("_layers", &CameraDistanceRaycaster::_layers);
}

void CameraDistanceRaycaster::LateTick() {
    const Vec3 way = _restingPlace->position() - transform().position();
    const Ray ray{transform().position(), Normalized(way)};
    // Looks past the resting place by the clearance, so an obstacle just behind it counts too:
    // with a way of 4 and a clearance of 0.1, a hit at 4.05 puts the camera at 3.95.
    const float reach = glm::length(way) + _clearance;
    const LayerMask layers = _layers.value_or(Physics::layersThatRaysHit());
    const auto hit = _radius > 0 ? Physics::SphereCast(ray, _radius, reach, layers, Triggers::Ignore)
                                 : Physics::Raycast(ray, reach, layers, Triggers::Ignore);

    // Without a hit this is the whole way. The floor of 0 keeps a very near obstacle from pushing
    // the camera behind this object.
    const float free = std::max(0.0f, (hit ? hit->distance : reach) - _clearance);
    // The first time there is no old distance, so the camera starts in place instead of gliding
    // there.
    _distance = Lerp(_distance.value_or(free), free, _smoothing * Time::deltaTime());
    _camera->SetPosition(ray.GetPoint(*_distance));
}

}  // namespace idle
