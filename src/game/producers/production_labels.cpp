/*
 * Turns a station's figures into the lines of its popup. ProductionLabel::Actualize writes
 * whatever text the subclass returns from GetText. Level, income and price come through
 * ProductionUiComponent, while the production time is worked out by the producers container, whose
 * duration signal that label follows while enabled.
 */
#include "game/producers/production_labels.hpp"

#include <fmt/format.h>

#include "core/extensions/text_formatter.hpp"
#include "engine/ui/text.hpp"
#include "game/containers/world.hpp"
#include "game/items/item_config.hpp"
#include "game/producers/producer.hpp"
#include "game/producers/producers_upgrade_point.hpp"

namespace game {

void ProductionLabel::Describe(Class<ProductionLabel>& type) {
    type.Base<ProductionUiComponent>();
    type.Field("_label", &ProductionLabel::_label).Required();
}

void ProductionLabel::Actualize() {
    _label->SetText(GetText());
}

std::string UpgradeLevelLabel::GetText() {
    // Levels are stored from 0 but shown from 1, so a station without upgrades reads "Level 1".
    return fmt::format("Level {0}", level() + 1);
}

std::string UpgradeIncomeLabel::GetText() {
    return TextFormatter::ResourceCountIdleFormat(income());
}

std::string UpgradePriceLabel::GetText() {
    return TextFormatter::ResourceCountIdleFormat(price());
}

void UpgradeProduceTimeLabel::Describe(Class<UpgradeProduceTimeLabel>& type) {
    type.Base<ProductionLabel>();
    type.Bind(&UpgradeProduceTimeLabel::world);
}

void UpgradeProduceTimeLabel::Enabled() {
    WhileEnabled(
        world->producersContainer.onDurationChange.On(this, &UpgradeProduceTimeLabel::OnDurationChange));
    // Duration changes are not heard while the label is disabled, so it catches up here.
    Actualize();
}

void UpgradeProduceTimeLabel::OnDurationChange(const ItemConfig& item) {
    if (item.id == upgradePoint->itemConfig().id) Actualize();
}

std::string UpgradeProduceTimeLabel::GetText() {
    const ItemConfig& item = upgradePoint->itemConfig();
    const ProducersContainer& producers = world->producersContainer;
    // The first producer found for the item stands for the whole station, and later ones are not
    // looked at even if their base duration differs.
    for (const auto& producer : producers.allItems())
        if (producer->Makes(item))
            return TextFormatter::OneDecimal(producers.GetDuration(item, producer->place().startDuration())) +
                   "s";
    return "5.5s";
}

}  // namespace game
