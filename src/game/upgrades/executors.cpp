/*
 * Turns level upgrades into effects on the running level. Each Execute looks up the module it
 * changes at the moment of the call and adds either a modifier or a worker. Those that add a
 * modifier pass themselves along with it, and nothing here takes an effect back.
 */
#include "game/upgrades/executors.hpp"

#include "core/modifiers/numeric_action.hpp"
#include "core/modules/modules.hpp"
#include "game/characters/customers_manager.hpp"
#include "game/characters/workers_fabric.hpp"
#include "game/containers/world.hpp"
#include "game/income/income_manager.hpp"
#include "game/items/item_config.hpp"
#include "game/level/game_level.hpp"

namespace game {

// Dereferences the lookup directly, so call it only while a GameLevel module is registered.
GameLevel& LevelUpgradeExecutor::level() const {
    return *Modules::Get<GameLevel>();
}

World& LevelUpgradeExecutor::world() const {
    return *Modules::Get<World>();
}

// Ignores the flag, because a restored purchase needs the same extra place as a new one.
void CustomersCountExecutor::Execute(bool) {
    Modules::Get<CustomersManager>()->maxCustomers().AddModifier(this, IntModifier(1, NumericAction::Add), "",
                                                                 false);
}

void ItemIncomeExecutor::Describe(Class<ItemIncomeExecutor>& type) {
    type.Field("_modifier", &ItemIncomeExecutor::_modifier).Required();
    type.Field("_item", &ItemIncomeExecutor::_item).Required();
}

void ItemIncomeExecutor::Execute(bool) {
    // Changes the income of this one item, found by its id.
    Modules::Get<IncomeManager>()->GetModel(_item->id).income.AddModifier(this, _modifier, "", false);
}

void ProducerSpeedExecutor::Describe(Class<ProducerSpeedExecutor>& type) {
    type.Field("_targetItemConfig", &ProducerSpeedExecutor::_targetItemConfig).Required();
    type.Field("_modifier", &ProducerSpeedExecutor::_modifier).Required();
}

void ProducerSpeedExecutor::Execute(bool) {
    world().producersContainer.Add(this, _modifier, *_targetItemConfig);
}

void WorkersCountUpgrade::Execute(bool init) {
    // Passes the flag on, unlike the other executors here, so the fabric can tell a restored
    // worker from a newly bought one.
    Modules::Get<WorkersFabric>()->Add(init);
}

void WorkersSpeedExecutor::Describe(Class<WorkersSpeedExecutor>& type) {
    type.Field("_modifier", &WorkersSpeedExecutor::_modifier).Required();
}

void WorkersSpeedExecutor::Execute(bool) {
    world().workersContainer.Add(this, _modifier);
}

}  // namespace game
