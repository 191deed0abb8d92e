#pragma once

#include <optional>

#include "core/saves/save_property.hpp"
#include "game/level/level_save_key.hpp"
#include "game/prelude.hpp"

namespace game {

class BoxThrower;
class GameLevel;

/// Delivers an object in a box until the player has once opened it; after that it is simply there.
class FirstShowBox : public Component, public ISceneInitializer, public IKeepsLevelSave {
public:
    static void Describe(Class<FirstShowBox>& type);

    /// Its save key.
    const std::string& boxName() const { return _boxName; }
    LevelSaveKey levelSaveKey() const override;
    TheSaveProperty<bool>& showed();

    InitializeOrder order() const override { return InitializeOrder::Init; }
    void Initialize() override;

    Ref<GameLevel> level;
    Ref<BoxThrower> boxThrower;

private:
    void Enabled() override;

    std::string _boxName;
    Ref<SceneObject> _boxedObject;
    std::optional<TheSaveProperty<bool>> _showed;
};

}  // namespace game
