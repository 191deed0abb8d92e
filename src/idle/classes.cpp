#include "idle/classes.hpp"

#include "kit/classes.hpp"

namespace idle {

void RegisterClasses(engine::ClassRegistry& classes) {
    kit::RegisterClasses(classes);
}

}  // namespace idle
