#pragma once

#include "core/models/actualizer.hpp"
#include "game/prelude.hpp"
#include "game/producers/production_ui_component.hpp"

namespace engine {
class Image;
class Slider;
}  // namespace engine

namespace game {

/// Shows how near the next milestone is.
class UpgradesMilestonesSlider : public ProductionUiComponent, public IActualize {
public:
    static void Describe(Class<UpgradesMilestonesSlider>& type);

    void Actualize() override;

private:
    void Created() override;

    Ref<Slider> _slider;
    Tween _valueTween;
};

/// A star for each milestone, lit once it is reached.
class UpgradesMilestonesStar : public ProductionUiComponent, public IActualize {
public:
    static void Describe(Class<UpgradesMilestonesStar>& type);

    void Actualize() override;

    std::vector<Ref<Image>> stars;

private:
    void Created() override;

    /// The first star; the others are copies of it.
    Ref<Image> _star;
    Color _inactiveColor;
    Color _reachedColor;
};

}  // namespace game
