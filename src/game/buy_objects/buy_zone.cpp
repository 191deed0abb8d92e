/*
 * Sells a zone once and hands its unlocked objects to the box thrower. The saved bought flag
 * decides everything: Initialize shows either the marker or the unlocked objects by it, and Buy
 * sets it after payment.
 */
#include "game/buy_objects/buy_zone.hpp"

#include "core/extensions/scene_object_extensions.hpp"
#include "game/buy_objects/box_thrower.hpp"
#include "game/buy_objects/buy_zone_popup.hpp"
#include "game/level/game_level.hpp"
#include "kit/analytics/analytics.hpp"
#include "kit/currencies/currency_model.hpp"

namespace game {

void BuyZoneConfig::Describe(Class<BuyZoneConfig>& type) {
    type.Field("id", &BuyZoneConfig::id).Required();
    type.Field("name", &BuyZoneConfig::name).Required();
    type.Field("price", &BuyZoneConfig::price).Required().Range(1);
}

void BuyZone::Describe(Class<BuyZone>& type) {
    type.Field("_config", &BuyZone::_config).Required();
    type.Field("_unlockedObjects", &BuyZone::_unlockedObjects);
    type.Bind(&BuyZone::analytics);
    type.Bind(&BuyZone::level);
    type.Bind(&BuyZone::popup);
    type.Bind(&BuyZone::currencyModel);
    type.Bind(&BuyZone::boxThrower);
}

TheSaveProperty<bool>& BuyZone::isBought() const {
    return OpenLevelSave(_isBought, *level, false);
}

LevelSaveKey BuyZone::levelSaveKey() const {
    return {_config->id, "BuyZones.save",
            "its zone has the id {0}, as the zone of {1} has: zones are saved by id, so the later one could "
            "never be bought"};
}

void BuyZone::Buy() {
    // The bought check comes first, so a zone that is already owned is never charged again.
    if (completed() || !currencyModel->TryUse(price())) return;
    // Set before the boxes are thrown. If the level is left with boxes unopened, the next
    // Initialize shows their objects directly.
    isBought().SetValue(true);
    analytics->SendCheckpoint("BuyZone_" + level->id() + "_" + _config->name);

    for (const auto& object : _unlockedObjects) {
        // ShowBox does not hide the object itself when `init` is false.
        object->SetActive(false);
        boxThrower->ShowBox(object->transform().position(), *object, {}, false);
    }
    sceneObject().SetActive(false);
    // Listeners run last, when completed() is already true and the marker is hidden.
    onComplete.Dispatch();
}

void BuyZone::Initialize() {
    SceneObjectExtensions::SetActive(_unlockedObjects, completed());
    sceneObject().SetActive(!completed());
}

}  // namespace game
