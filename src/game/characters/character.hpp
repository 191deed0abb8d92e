#pragma once

#include "game/prelude.hpp"

namespace game {

class CharacterContainer;
class CharacterMovement;

/// Someone whom the game sends about: a customer or a worker.
class Character : public Component {
public:
    static void Describe(Class<Character>& type);

    /// Shrinks to nothing and switches off.
    void Vanish();

    Ref<CharacterMovement> movement;
    Ref<CharacterContainer> container;
};

}  // namespace game
