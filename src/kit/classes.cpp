#include "kit/classes.hpp"

#include "core/classes.hpp"

namespace kit {

void RegisterClasses(engine::ClassRegistry& classes) {
    core::RegisterClasses(classes);
}

}  // namespace kit
