/*
 * Declares the lines of a station's popup as small labels that differ in the text they return. The
 * base class fetches that text and sets it. Lines whose figures can change also implement
 * IActualize so that they can be refreshed from outside, while the item's name is written once, on
 * creation.
 */
#pragma once

#include "core/models/actualizer.hpp"
#include "game/prelude.hpp"
#include "game/producers/production_ui_component.hpp"

namespace engine {
class Text;
}  // namespace engine

namespace game {

class ItemConfig;
class World;

/// One line of a station's popup.
class ProductionLabel : public ProductionUiComponent {
public:
    static void Describe(Class<ProductionLabel>& type);

    virtual void Actualize();

protected:
    virtual std::string GetText() = 0;

private:
    Ref<Text> _label;
};

class ProductionNameLabel : public ProductionLabel {
    void Created() override { Actualize(); }
    std::string GetText() override { return itemName(); }
};

/// A line that the popup refreshes as it opens and after each change.
class LiveProductionLabel : public ProductionLabel, public IActualize {
public:
    // Both bases have an Actualize, and this one override answers for the two by passing the call
    // to the label's version.
    void Actualize() override { ProductionLabel::Actualize(); }
};

class UpgradeLevelLabel : public LiveProductionLabel {
    std::string GetText() override;
};

class UpgradeIncomeLabel : public LiveProductionLabel {
    std::string GetText() override;
};

class UpgradePriceLabel : public LiveProductionLabel {
    std::string GetText() override;
};

class UpgradeProduceTimeLabel : public LiveProductionLabel {
public:
    static void Describe(Class<UpgradeProduceTimeLabel>& type);

    Ref<World> world;

private:
    void Enabled() override;
    // The text depends on which producers the container holds when it is read, so it is read here
    // as well as in Enabled.
    void Starting() override { Actualize(); }
    void OnDurationChange(const ItemConfig& item);
    std::string GetText() override;
};

}  // namespace game
