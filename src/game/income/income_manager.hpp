#pragma once

#include <map>

#include "core/modifiers/modified_value.hpp"
#include "game/prelude.hpp"

namespace kit {
class SoftCurrencyModel;
}  // namespace kit

namespace game {

class ItemConfig;
class World;

/// What one sold item of a kind earns. It starts at nothing and is made of modifiers alone.
struct IncomeModel {
    explicit IncomeModel(std::string id) : id(std::move(id)) {}

    const std::string id;
    ModifiedValue<float> income;
};

/// Knows what every kind of item sells for.
class IncomeManager : public Component, public ISceneModule {
public:
    static void Describe(Class<IncomeManager>& type);

    /// Made on first request.
    IncomeModel& GetModel(const std::string& modelId);
    /// Replaces what `sender` applied to that model before.
    void ApplyModifier(Sender sender, const FloatModifier& modifier, const std::string& modelId);

    /// As labels show it: without the fraction that a sale also earns.
    int GetIncome(const ItemConfig& config);
    void Sell(const ItemConfig& config);
    /// A generous estimate of what the level earns in that time: as if every worker worked every producer.
    float GetTimeIncome(float timeInSeconds);

    Ref<SoftCurrencyModel> currencyModel;
    Ref<World> world;
    TheSignal<const IncomeModel&> onChange;

private:
    std::map<std::string, IncomeModel> _models;
};

}  // namespace game
