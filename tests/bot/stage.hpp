#pragma once

#include <string>
#include <vector>

#include "engine/scene/scene_object.hpp"

namespace kit {
class BaseHandPointer;
class BasePopup;
class SoftCurrencyModel;
class UiMask;
}  // namespace kit

namespace game {
class BoxThrower;
class BuyZone;
class GameLevel;
class LevelImageBuilder;
class LevelUpgradePopup;
class SceneRenovateButton;
class SceneRenovatePopup;
class SceneRenovation;
class SpeedBooster;
class TutorialStep;
class UpgradesButton;
class World;
}  // namespace game

namespace bot {

using engine::Ref;

enum class Goods { Zone, Upgrade, StationLevel, Renovation, Boost };

/// Something that is for sale now, and the taps that buy it.
struct Offer {
    Goods kind;
    std::string name;
    float price;
    Ref<engine::SceneObject> button;
    /// The popup that the button is on, if any, and what opens it.
    Ref<kit::BasePopup> popup;
    Ref<engine::SceneObject> opener;
};

/// The parts of a running level that a player attends to. They are found by their classes, so scene data may
/// be rearranged freely.
struct Stage {
    /// Of the level in the running scene.
    Stage();

    /// Cheapest first.
    std::vector<Offer> offers() const;
    /// The buttons of the boxes that wait to be opened.
    std::vector<Ref<engine::SceneObject>> boxes() const;
    /// The tutorial's next step; null when there is none.
    Ref<game::TutorialStep> lesson() const;
    int paintedPixels() const;
    /// From 0 to 1.
    float paintedShare() const;

    Ref<game::GameLevel> level;
    Ref<game::World> world;
    Ref<kit::SoftCurrencyModel> wallet;
    Ref<game::LevelImageBuilder> picture;
    Ref<game::BoxThrower> boxThrower;
    Ref<game::LevelUpgradePopup> shop;
    Ref<game::UpgradesButton> shopButton;
    Ref<game::SceneRenovation> renovation;
    Ref<game::SceneRenovatePopup> renovatePopup;
    Ref<game::SceneRenovateButton> renovateButton;
    Ref<game::SpeedBooster> booster;
    Ref<kit::UiMask> mask;
    Ref<kit::BaseHandPointer> finger;
    std::vector<Ref<game::BuyZone>> zones;
    std::vector<Ref<game::TutorialStep>> lessons;
    std::vector<Ref<kit::BasePopup>> popups;
};

/// The object of the first canvas or world button on or below a component's object.
engine::SceneObject& ButtonOf(const engine::Component& component);

}  // namespace bot
