/*
 * Keeps a station's upgrade level and derives from it the price of the next level and the income
 * of its item. The config checks its price and reward curves as it is read. Upgrade raises the
 * saved count, applies the new income, then dispatches onLevelUp and last onChange. Income changes
 * of the same item that come from elsewhere are passed on through onChange as well.
 */
#include "game/producers/producers_upgrade_point.hpp"

#include <fmt/format.h>

#include "core/modifiers/numeric_action.hpp"
#include "core/modifiers/value_modifier.hpp"
#include "game/containers/world.hpp"
#include "game/income/income_manager.hpp"
#include "game/interactions/interaction_places.hpp"
#include "game/items/item_config.hpp"
#include "game/level/game_level.hpp"
#include "game/producers/producer.hpp"
#include "game/producers/upgrade_point_popup.hpp"

namespace game {

void ProducerUpgradeConfig::Describe(Class<ProducerUpgradeConfig>& type) {
    type.Field("id", &ProducerUpgradeConfig::id).Required();
    type.Field("levels", &ProducerUpgradeConfig::levels)
        .Required()
        .Range(1, maxLevels,
               fmt::format("a station with no level to sell could never be upgraded, and {} are far more "
                           "than a level needs",
                           maxLevels));
    type.Field("price", &ProducerUpgradeConfig::price).Required();
    type.Field("reward", &ProducerUpgradeConfig::reward).Required();
}

void ProducerUpgradeConfig::Read(const Data& data) {
    Asset::Read(data);
    const auto refuse = [&](const char* field, int level, float value, const char* what) {
        // The failure is reported on the field itself if the data has it, otherwise on the whole
        // record.
        const auto place = data.Find(field);
        (place ? *place : data).Fail(fmt::format("at level {} it comes to {}, but {}", level, value, what));
    };
    // Counted wide: the last level, which is never bought but earns, is `levels` itself.
    for (std::int64_t wide = 0; wide <= levels; ++wide) {
        const int level = static_cast<int>(wide);
        // With levels = 3, prices are checked at levels 0, 1 and 2, while rewards are checked at 0
        // to 3.
        if (const float value = price.Calculate(level); level < levels && value < 1)
            refuse("price", level, value, "an upgrade must cost at least 1");
        // Rounded up just as UpdateModifier does it: a reward of 0.2 earns 1 and passes, a reward
        // of 0 is refused.
        if (const float value = reward.Calculate(level); std::ceil(value) < 1)
            refuse("reward", level, value, "a sale must earn at least 1");
    }
}

void ProducersUpgradePoint::Describe(Class<ProducersUpgradePoint>& type) {
    type.Field("_itemConfig", &ProducersUpgradePoint::_itemConfig).Required();
    type.Field("_upgradeConfig", &ProducersUpgradePoint::_upgradeConfig).Required();
    type.Bind(&ProducersUpgradePoint::world);
    type.Bind(&ProducersUpgradePoint::level);
    type.Bind(&ProducersUpgradePoint::incomeManager);
    type.Bind(&ProducersUpgradePoint::popup);
}

SavedCount& ProducersUpgradePoint::upgradeLevel() const {
    return OpenLevelSave(_level, *level, _upgradeConfig->levels);
}

LevelSaveKey ProducersUpgradePoint::levelSaveKey() const {
    // The item's id makes the key, not the upgrade config's id: an item with the id "bread" is
    // saved as "bread_upgradeLevel". Changing an item's id therefore changes where its level is
    // looked up.
    return {_itemConfig->id + "_upgradeLevel", "ProducersUpgrade.save",
            "its upgrade level is saved as {0}, as that of {1} is: a station's upgrades are saved and its "
            "income is earned by its item, so the two would share them"};
}

float ProducersUpgradePoint::startProduceDuration() const {
    // Needs a producer below the station. Inactive ones count, so the duration can be read before
    // a producer is switched on.
    return FindBelow<WorkersProduceInteraction>(Inactive::Include)->place().startDuration();
}

float ProducersUpgradePoint::GetPrice() const {
    // The current level is the index of the next purchase, so level 0 gives the price of the first
    // upgrade. At the last level the result is a price that Read has not checked.
    return _upgradeConfig->price.Calculate(upgradeLevel().value());
}

bool ProducersUpgradePoint::IsFullUpgraded() const {
    return upgradeLevel().value() >= _upgradeConfig->levels;
}

void ProducersUpgradePoint::Upgrade() {
    // The count must rise first, since the modifier and the level passed to onLevelUp are both
    // read from it.
    upgradeLevel().Increment();
    // One `onChange` for it all, after the milestones have had their say.
    _upgrading = true;
    // Income signals that arrive from here until the flag is cleared are held back by OnChange, so
    // listeners do not see a half-finished upgrade.
    UpdateModifier();
    onLevelUp.Dispatch(upgradeLevel().value());
    _upgrading = false;
    onChange.Dispatch();
}

void ProducersUpgradePoint::Initialize() {
    world->producersPoints.Add(*this);
}

void ProducersUpgradePoint::Created() {
    // Applies the income of the level already saved, so a station does not have to be upgraded
    // again before it earns at that level.
    UpdateModifier();
}

void ProducersUpgradePoint::Enabled() {
    WhileEnabled(incomeManager->onChange.On(this, &ProducersUpgradePoint::OnChange));
}

void ProducersUpgradePoint::UpdateModifier() {
    // A calculated reward of 2.3 becomes 3. The modifier carries the level's whole reward, not the
    // gain over the level before.
    const float reward = Truncate(std::ceil(_upgradeConfig->reward.Calculate(upgradeLevel().value())));
    incomeManager->ApplyModifier(this, FloatModifier(reward, NumericAction::Add), _itemConfig->id);
}

void ProducersUpgradePoint::OnChange(const IncomeModel& model) {
    // The signal tells which item's income changed, and other items are none of this station's
    // concern.
    if (!_upgrading && model.id == _itemConfig->id) onChange.Dispatch();
}

}  // namespace game
