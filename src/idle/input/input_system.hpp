#pragma once

#include <vector>

#include "idle/input/movement_handler.hpp"

namespace idle {

/// Hands the scene's handler to those who steer by it.
class InputSystem : public Component {
public:
    static void Describe(Class<InputSystem>& type);

    void AddUser(IHandlerUser& user) { user.SetHandler(*_handler); }

private:
    void Starting() override;

    Ref<MovementHandler> _handler;
    /// Every user on or below these objects is added before the first frame.
    std::vector<Ref<SceneObject>> _users;
};

}  // namespace idle
