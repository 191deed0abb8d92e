/*
 * Keeps a light on the graphics object's list while it is enabled, and maps scene data onto its
 * lighting values.
 */
#include "engine/render/light.hpp"

#include "engine/assets/class.hpp"
#include "engine/render/graphics.hpp"

namespace engine {

void Light::Describe(Class<Light>& type) {
    type.Reader("direction", &Light::ReadDirection);
    type.State(&Light::toSun);
    type.Field("sun", &Light::sun);
    type.Field("sky", &Light::sky);
    type.Field("ground", &Light::ground);
    type.Field("rim", &Light::rim).Range(0, 1);
    type.Field("shadows", &Light::shadows);
    type.Field("background", &Light::background);
}

/// Degrees above the horizon, and the heading along which the light falls.
void Light::ReadDirection(const Data& data) {
    // The rotated forward axis is the way the light travels, so it is negated to point back at the
    // sun.
    toSun = -(Euler({data.As<Vec2>(), 0}) * Axis::forward);
}

void Light::Enabled() {
    graphics()._lights.push_back(this);
}

void Light::Disabled() {
    std::erase(graphics()._lights, this);
}

}  // namespace engine
