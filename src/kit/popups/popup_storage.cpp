/*
 * Keeps the registered popups and decides which may show while the screen is reserved. Destroyed
 * popups leave null entries, so loops test each one.
 */
#include "kit/popups/popup_storage.hpp"

#include <algorithm>

namespace kit {

void PopupStorage::Add(BasePopup& popup) {
    _popups.emplace_back(popup);
    // Must grow in step with `_popups`: the typed `Get` matches the two by index.
    _popupClasses.push_back(&popup.classInfo());
}

void PopupStorage::AddWorld(BasePopup& popup) {
    _worldPopups.emplace_back(popup);
}

Ref<BasePopup> PopupStorage::Get(std::string_view id) const {
    for (const auto& popup : _popups)
        if (popup && popup->id() == id) return popup;
    return nullptr;
}

bool PopupStorage::CanShow(const BasePopup& popup) const {
    return !showBlocker.isBlocked() || std::ranges::count(_exceptions, Sender(&popup)) > 0;
}

void PopupStorage::WaitFor(BasePopup& popup) {
    const Sender awaited = &popup;
    // Listed before the block is raised, so that the awaited popup is not hidden by it.
    _exceptions.push_back(awaited);
    showBlocker.Add(awaited);
    popup.showStarted.Once(this, [this, awaited] {
        std::erase(_exceptions, awaited);
        showBlocker.Remove(awaited);
    });
}

void PopupStorage::HideAllWorldPopups() {
    // Iterates over a copy, as a listener to a hide may register another popup.
    for (const auto& popup : std::vector(_worldPopups))
        if (popup && !popup->isHidden()) popup->Hide();
}

}  // namespace kit
