#include "core/classes.hpp"

#include "engine/classes.hpp"

namespace core {

void RegisterClasses(engine::ClassRegistry& classes) {
    engine::RegisterClasses(classes);
}

}  // namespace core
