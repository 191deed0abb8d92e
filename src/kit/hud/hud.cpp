/*
 * Fades all registered items together, and keeps them hidden until the last blocking sender is
 * gone.
 */
#include "kit/hud/hud.hpp"

#include <algorithm>

#include "engine/ui/canvas_group.hpp"
#include "engine/ui/ui_tweens.hpp"

namespace kit {

void Hud::Add(HudItem& item) {
    if (!std::ranges::count(_items, Ref<HudItem>(item))) _items.emplace_back(item);
}

void Hud::Hide(Sender sender) {
    // Tested before the sender is added, so only the first one starts a fade. If A and B hide, the
    // items return once both have called Show.
    if (!isHide()) FadeTo(0);
    _showBlocker.Add(sender);
}

void Hud::Show(Sender sender) {
    _showBlocker.Remove(sender);
    if (!isHide()) FadeTo(1);
}

void Hud::FadeTo(float alpha) {
    for (const auto& item : _items)
        if (item) tween::Fade(item->canvasGroup(), alpha, 0.5f).SetId(&item->canvasGroup());
}

void HudItem::Describe(Class<HudItem>& type) {
    type.Bind(&HudItem::hud);
}

CanvasGroup& HudItem::canvasGroup() const {
    return Own(_canvasGroup);
}

}  // namespace kit
