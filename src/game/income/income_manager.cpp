/*
 * Keeps one income figure per item id and turns it into label values, sales and an estimate over
 * time. Modifiers feed the figures through `ApplyModifier`, and the rest reads them through
 * `GetModel`, so an id nobody has touched yet simply gets a fresh model.
 */
#include "game/income/income_manager.hpp"

#include "core/modifiers/value_modifier.hpp"
#include "game/containers/world.hpp"
#include "game/items/item_config.hpp"
#include "game/producers/producer.hpp"
#include "game/producers/producers_upgrade_point.hpp"
#include "kit/currencies/currency_model.hpp"

namespace game {

void IncomeManager::Describe(Class<IncomeManager>& type) {
    type.Bind(&IncomeManager::currencyModel);
    type.Bind(&IncomeManager::world);
}

IncomeModel& IncomeManager::GetModel(const std::string& modelId) {
    // An existing entry is left as it is. References handed out stay valid as more ids are added,
    // because a `std::map` does not move its elements.
    return _models.try_emplace(modelId, modelId).first->second;
}

void IncomeManager::ApplyModifier(Sender sender, const FloatModifier& modifier, const std::string& modelId) {
    IncomeModel& model = GetModel(modelId);
    model.income.AddModifier(sender, modifier);
    // Sent after the change, so listeners read the new income.
    onChange.Dispatch(model);
}

int IncomeManager::GetIncome(const ItemConfig& config) {
    return Truncate(GetModel(config.id).income.Value());
}

void IncomeManager::Sell(const ItemConfig& config) {
    currencyModel->Earn(GetModel(config.id).income.Value());
}

float IncomeManager::GetTimeIncome(float timeInSeconds) {
    float sum = 0;
    for (const auto& point : world->points()) {
        const ItemConfig& item = point->itemConfig();
        const float duration = world->producersContainer.GetDuration(item, point->startProduceDuration());
        // Skips a point without a positive duration, which the division below could not handle.
        if (duration <= 0) continue;

        const auto producers = std::ranges::count_if(
            world->producers(), [&](const auto& producer) { return producer->Makes(item); });
        // Only whole rounds count. For 60 s at 7 s a round that is 8; with an income of 7, 2
        // producers and 3 workers, the point adds 8 * 7 * 2 * 3 = 336.
        const double rounds = Truncate(timeInSeconds / duration);
        sum += static_cast<float>(rounds * GetIncome(item) * producers * world->workers().size());
    }
    return sum;
}

}  // namespace game
