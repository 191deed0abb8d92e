/*
 * Reads the physics settings and turns a list of layer pairs into one mask for each layer.
 */
#include "engine/physics/physics_settings.hpp"

#include "engine/assets/class.hpp"
#include "engine/runtime/service.hpp"

namespace engine {

void PhysicsSettings::Describe(Class<PhysicsSettings>& type) {
    type.Field("gravity", &PhysicsSettings::gravity);
    type.Field("hiddenFromRays", &PhysicsSettings::_hiddenFromRays);
    type.Reader("collisions", &PhysicsSettings::ReadCollisions);
}

void PhysicsSettings::ReadCollisions(const Data& data) {
    const Layers& layers = Service<Layers>();
    // A table that is given replaces the default outright, so an empty list leaves no layers
    // colliding.
    _collisions.fill({0});
    for (const Data& pair : data.items()) {
        const auto names = pair.items();
        if (names.size() != 2) pair.Fail("expected two layers");
        const int first = layers.Read(names[0]);
        const int second = layers.Read(names[1]);
        // Hull::Meets asks the mask of one side alone, so both masks must agree, whichever hull is
        // asked.
        _collisions[first] = _collisions[first].With(second);
        _collisions[second] = _collisions[second].With(first);
    }
}

}  // namespace engine
