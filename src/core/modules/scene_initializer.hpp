#pragma once

namespace core {

enum class InitializeOrder {
    Init = -100,
    PreAwake = -10,
    Awake = -5,
    PostAwake = -1,
    PreStart = 0,
    Start = 1,
    PostStart = 2,
    CompleteInit = 5,
};

/// A component with a part in its scene's start-up. It is called once the whole scene is bound, even while
/// inactive: by `order`, then in hierarchy order.
class ISceneInitializer {
public:
    virtual InitializeOrder order() const = 0;
    virtual void Initialize() = 0;

protected:
    virtual ~ISceneInitializer() = default;
};

}  // namespace core
