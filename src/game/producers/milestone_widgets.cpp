/*
 * Draws a station's milestone progress as a slider and as a row of stars. Created sets the first
 * state of each, and Actualize brings it up to date from the values of the shared base.
 */
#include "game/producers/milestone_widgets.hpp"

#include "engine/ui/image.hpp"
#include "engine/ui/slider.hpp"

namespace game {

void UpgradesMilestonesSlider::Describe(Class<UpgradesMilestonesSlider>& type) {
    type.Base<ProductionUiComponent>();
    type.Field("_slider", &UpgradesMilestonesSlider::_slider).Required();
}

void UpgradesMilestonesSlider::Actualize() {
    // Stops the previous tween, or two would drive the slider at once.
    _valueTween.Kill();
    _valueTween = tween::Property(*_slider, &Slider::value, &Slider::SetValue, milestoneProgress(), 0.35f)
                      .SetLink(this);
}

void UpgradesMilestonesSlider::Created() {
    // Set directly, so the slider does not sweep up from its old value when it first appears.
    _slider->SetValue(milestoneProgress());
}

void UpgradesMilestonesStar::Describe(Class<UpgradesMilestonesStar>& type) {
    type.Base<ProductionUiComponent>();
    type.Field("_star", &UpgradesMilestonesStar::_star).Required();
    type.Field("_inactiveColor", &UpgradesMilestonesStar::_inactiveColor);
    type.Field("_reachedColor", &UpgradesMilestonesStar::_reachedColor);
}

void UpgradesMilestonesStar::Actualize() {
    int reached = reachedMilestones();
    // The counter runs down along the row: with 2 reached of 4 it reads 2, 1, 0, -1, so the first
    // two are lit.
    for (const auto& star : stars) star->color = reached-- > 0 ? _reachedColor : _inactiveColor;
}

void UpgradesMilestonesStar::Created() {
    stars = {_star};
    // The first star is already there, so 4 milestones need 3 copies; for one or none, no copy is
    // made.
    for (int copies = milestonesCount() - 1; copies > 0; --copies)
        stars.emplace_back(Instantiate(*_star, {.parent = _star->transform().parent()}));
    Actualize();
}

}  // namespace game
