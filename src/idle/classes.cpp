#include "idle/classes.hpp"

#include "idle/entities/entities_movement.hpp"
#include "idle/entities/gizmo_painters.hpp"
#include "idle/upgrades/upgrades_controller.hpp"
#include "kit/classes.hpp"

namespace idle {

void RegisterClasses(ClassRegistry& classes) {
    kit::RegisterClasses(classes);
    classes.Add<EntitiesMovement, BoxColliderGizmoPainter>();
    classes.Add<Upgrade, UpgradesCollection, UpgradesController>();
}

}  // namespace idle
