#include "game/classes.hpp"

#include "idle/classes.hpp"

namespace game {

void RegisterClasses(engine::ClassRegistry& classes) {
    idle::RegisterClasses(classes);
}

}  // namespace game
