/*
 * Binds a character's movement and container, and makes it vanish by shrinking its transform to
 * zero before switching its object off.
 */
#include "game/characters/character.hpp"

#include "game/characters/character_movement.hpp"
#include "game/items/character_container.hpp"

namespace game {

void Character::Describe(Class<Character>& type) {
    type.Bind(&Character::movement);
    type.Bind(&Character::container);
}

void Character::Vanish() {
    tween::Scale(transform(), 0.0f, 0.25f).OnComplete([this] { sceneObject().SetActive(false); });
}

}  // namespace game
