/*
 * Tweens the label from the number it shows to the requested one. Each step goes through
 * `ShowCount`, which records what is shown, so an interrupted count goes on from there: cut short
 * at 14, a change to 5 runs from 14 to 5.
 */
#include "kit/hud/text_counter.hpp"

#include <string>

#include "engine/ui/text.hpp"

namespace kit {

void TextCounter::Describe(Class<TextCounter>& type) {
    type.Field("_targetText", &TextCounter::_targetText).Required();
    type.Field("_startAmount", &TextCounter::_startAmount);
    type.Field("_animationDuration", &TextCounter::_animationDuration).Range(0);
}

void TextCounter::Created() {
    // A count set before this call wins over the start amount.
    ShowCount(_count.value_or(_startAmount));
}

void TextCounter::SetCount(int count) {
    onChangeStarted.Dispatch();
    tween::Kill(this);
    // Rounding comes before the cut to an int, so 14.6 shows as 15.
    const auto show = [this](double value) { ShowCount(Truncate(std::nearbyint(value))); };
    tween::Value<double>(_count.value_or(_startAmount), count, _animationDuration, show)
        .SetId(this)
        .SetLink(this)
        .OnComplete([this] { onChangeCompleted.Dispatch(); });
}

void TextCounter::ShowCount(int count) {
    _count = count;
    _targetText->SetText(std::to_string(count));
}

}  // namespace kit
