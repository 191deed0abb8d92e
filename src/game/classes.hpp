#pragma once

namespace engine {
class ClassRegistry;
}

namespace game {

/// Makes the classes of this layer, and of those below it, known to scene data.
void RegisterClasses(engine::ClassRegistry& classes);

}  // namespace game
