/*
 * Hands the handler at start to the users on or below the listed objects, inactive ones included.
 */
#include "idle/input/input_system.hpp"

namespace idle {

void InputSystem::Describe(Class<InputSystem>& type) {
    type.Field("_handler", &InputSystem::_handler).Required();
    type.Field("_users", &InputSystem::_users);
}

void InputSystem::Starting() {
    for (const auto& object : _users)
        for (const auto& user : object->FindAllBelow<IHandlerUser>(Inactive::Include)) AddUser(*user);
}

}  // namespace idle
