#pragma once

namespace engine {

class ClassRegistry;

/// Makes the engine's components and assets known to scene data.
void RegisterClasses(ClassRegistry& classes);

}  // namespace engine
