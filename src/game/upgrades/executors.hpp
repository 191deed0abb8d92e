#pragma once

#include "core/models/executor.hpp"
#include "core/modifiers/value_modifier.hpp"
#include "game/prelude.hpp"

namespace game {

class GameLevel;
class ItemConfig;
class World;

/// What a level upgrade does. It sits on a template that is never placed, so it looks its modules up.
class LevelUpgradeExecutor : public Component {
public:
    /// `init` is set when the upgrade was bought earlier and is being restored.
    virtual void Execute(bool init) = 0;
    /// The item of the stand that it serves; none when it serves the whole shop.
    virtual const ItemConfig* item() const { return nullptr; }
    /// Whether running it again takes the place of what it did before: a level's shop then sells it once,
    /// or the second purchase would cost money and change nothing.
    virtual bool replacesItself() const { return false; }

    GameLevel& level() const;
    World& world() const;
};

/// Room for one more customer.
class CustomersCountExecutor : public LevelUpgradeExecutor {
public:
    void Execute(bool) override;
};

class ItemIncomeExecutor : public LevelUpgradeExecutor {
public:
    static void Describe(Class<ItemIncomeExecutor>& type);

    void Execute(bool) override;
    const ItemConfig* item() const override { return _item.get(); }

private:
    FloatModifier _modifier;
    Ref<ItemConfig> _item;
};

class ProducerSpeedExecutor : public LevelUpgradeExecutor {
public:
    static void Describe(Class<ProducerSpeedExecutor>& type);

    void Execute(bool) override;
    const ItemConfig* item() const override { return _targetItemConfig.get(); }
    bool replacesItself() const override { return true; }

private:
    Ref<ItemConfig> _targetItemConfig;
    /// Applied to the duration.
    FloatModifier _modifier;
};

/// One more worker.
class WorkersCountUpgrade : public LevelUpgradeExecutor {
public:
    void Execute(bool init) override;
};

class WorkersSpeedExecutor : public LevelUpgradeExecutor {
public:
    static void Describe(Class<WorkersSpeedExecutor>& type);

    void Execute(bool) override;
    bool replacesItself() const override { return true; }

private:
    FloatModifier _modifier;
};

/// An `IExecutor` that can be placed.
class MonoExecutor : public Component, public IExecutor {};

}  // namespace game
