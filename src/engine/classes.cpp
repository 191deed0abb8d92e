#include "engine/classes.hpp"

namespace engine {

void RegisterClasses([[maybe_unused]] ClassRegistry& classes) {}

}  // namespace engine
