/*
 * Finds the parts of a running level once, then answers from them what is for sale, which boxes
 * wait and which lesson comes next. A missing single part stops construction with an exception,
 * while the lists of zones, lessons and popups may be empty. The answers are worked out afresh at
 * each call, so an offer list describes the moment it was made and should be asked for again after
 * a purchase.
 */
#include "bot/stage.hpp"

#include "bot/sight.hpp"
#include "engine/ui/button.hpp"
#include "game/boosters/speed_booster.hpp"
#include "game/buy_objects/box_thrower.hpp"
#include "game/buy_objects/buy_zone.hpp"
#include "game/buy_objects/buy_zone_popup.hpp"
#include "game/containers/world.hpp"
#include "game/level/game_level.hpp"
#include "game/painting/image_builder.hpp"
#include "game/painting/level_image_config.hpp"
#include "game/producers/producers_upgrade_point.hpp"
#include "game/producers/upgrade_button.hpp"
#include "game/producers/upgrade_point_popup.hpp"
#include "game/renovate/scene_renovate_ui.hpp"
#include "game/renovate/scene_renovation.hpp"
#include "game/tutorial/tutorial_step.hpp"
#include "game/upgrades/level_upgrade.hpp"
#include "game/upgrades/level_upgrade_popup.hpp"
#include "game/upgrades/level_upgrade_view.hpp"
#include "kit/buttons/ui_button.hpp"
#include "kit/buttons/world_button.hpp"
#include "kit/currencies/currency_model.hpp"
#include "kit/popups/popup_buttons.hpp"
#include "kit/tutorial_mask/hand_pointer.hpp"

namespace bot {

using namespace game;

namespace {

// Without an argument this searches the whole scene, switched-off objects included. With one it
// only checks the reference, so a narrower search can be passed in and T is deduced from it.
template <class T>
Ref<T> Require(Ref<T> found = Find<T>()) {
    if (!found) throw std::runtime_error("the level has no " + TypeName(typeid(T)));
    return found;
}

/// The button of the first `T` below `owner`.
template <class T>
SceneObject& ButtonBelow(const Component& owner) {
    return ButtonOf(*Require(owner.FindBelow<T>(Inactive::Include)));
}

}  // namespace

// A world button on the component's own object wins over canvas buttons on or below it.
// Switched-off canvas buttons count too, since a closed popup's button must be known before the
// popup opens. Throws when there is neither.
SceneObject& ButtonOf(const Component& component) {
    if (const auto button = component.FindOwn<WorldButton>()) return button->sceneObject();
    return Require(component.FindBelow<Button>(Inactive::Include))->sceneObject();
}

// Members are initialised in the order the header declares them, so level must stay ahead of world
// and wallet, which are read from it.
Stage::Stage()
    : level(Require<GameLevel>()),
      world(level->world),
      wallet(level->currencyModel),
      picture(Require<LevelImageBuilder>()),
      boxThrower(Require<BoxThrower>()),
      shop(Require<LevelUpgradePopup>()),
      shopButton(Require<UpgradesButton>()),
      renovation(Require<SceneRenovation>()),
      renovatePopup(Require<SceneRenovatePopup>()),
      renovateButton(Require<SceneRenovateButton>()),
      booster(Require<SpeedBooster>()),
      mask(Require<UiMask>()),
      finger(Require(Require<TutorialMask>()->FindBelow<BaseHandPointer>(Inactive::Include))),
      zones(FindAll<BuyZone>()),
      lessons(FindAll<TutorialStep>()),
      popups(FindAll<BasePopup>()) {}

std::vector<Offer> Stage::offers() const {
    std::vector<Offer> all;
    // The button that buys is on the zone's popup; the one that opens the popup is below the zone
    // itself. Stations follow the same pattern.
    for (const auto& zone : zones)
        if (zone->isWorking())
            all.push_back({Goods::Zone, zone->config().name, zone->price(),
                           zone->popup->button().sceneObject(), zone->popup,
                           ButtonBelow<OpenPopupButton>(*zone)});
    // The name tells the level being bought, counted from 1: an upgradeLevel() of 0 gives "level
    // 2".
    for (const auto& station : world->points())
        if (station->isWorking() && !station->IsFullUpgraded())
            all.push_back({Goods::StationLevel,
                           fmt::format("{} level {}", station->id(), station->upgradeLevel().value() + 2),
                           station->GetPrice(), ButtonBelow<UpgradeButton>(*station->popup), station->popup,
                           ButtonBelow<OpenProducerPopup>(*station)});
    // The rows are reached through the shop button, so none is on offer until that button works.
    if (shopButton->isWorking())
        for (const auto& row : shop->views())
            if (!row->isBought())
                all.push_back({Goods::Upgrade, row->upgrade().id, static_cast<float>(row->price()),
                               row->button().sceneObject(), shop, ButtonOf(*shopButton)});
    if (!renovation->IsFullyRenoved())
        all.push_back({Goods::Renovation, "renovation", renovation->GetPrice(),
                       ButtonBelow<SceneRenovatePriceButton>(*renovatePopup), renovatePopup,
                       ButtonOf(*renovateButton)});
    // The popup and the opener are left out because the booster's own button sells it directly. A
    // price of 0 means no offer, and a running boost hides the next one.
    if (booster->isWorking() && booster->GetPrice() > 0 && !booster->isBoosted())
        all.push_back({Goods::Boost, "boost", booster->GetPrice(), ButtonOf(*booster)});
    // Stable, so equal prices keep the order of the blocks above: a zone at 50 comes before an
    // upgrade at 50.
    std::ranges::stable_sort(all, {}, &Offer::price);
    return all;
}

std::vector<Ref<SceneObject>> Stage::boxes() const {
    std::vector<Ref<SceneObject>> all;
    for (const auto& box : boxThrower->FindAllBelow<BuyBox>()) all.emplace_back(ButtonOf(*box));
    return all;
}

Ref<TutorialStep> Stage::lesson() const {
    // Takes the first pending step in the order FindAll met them in the scene, so that order
    // decides which lesson is next.
    const auto step = std::ranges::find_if(lessons, &TutorialStep::isPending);
    return step != lessons.end() ? *step : nullptr;
}

int Stage::paintedPixels() const {
    return picture->coloredPixels().value();
}

float Stage::paintedShare() const {
    // Converted before dividing, to keep the fraction: 30 of 120 segments give 0.25.
    return static_cast<float>(paintedPixels()) / static_cast<float>(level->image().gameSegments);
}

}  // namespace bot
