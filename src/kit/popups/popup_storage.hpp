#pragma once

#include <string_view>
#include <vector>

#include "core/models/blocker.hpp"
#include "kit/popups/base_popup.hpp"

namespace kit {

/// The scene's popups: those on the screen, and those that stand in the world.
class PopupStorage : public Object, public ISceneModule {
public:
    void Add(BasePopup& popup);
    void AddWorld(BasePopup& popup);

    /// In the order they were added; destroyed ones are null.
    const std::vector<Ref<BasePopup>>& popups() const { return _popups; }
    const std::vector<Ref<BasePopup>>& worldPopups() const { return _worldPopups; }

    /// The first screen popup with this id, or null.
    Ref<BasePopup> Get(std::string_view id) const;
    bool TryGet(std::string_view id, Ref<BasePopup>& popup) const { return bool(popup = Get(id)); }

    /// The first screen popup that is a `T`; null when there is none, and when that one has been destroyed.
    template <class T>
    Ref<T> Get() const {
        for (std::size_t i = 0; i < _popups.size(); ++i)
            if (IsA<T>(*_popupClasses[i])) return _popups[i].template As<T>();
        return nullptr;
    }
    template <class T>
    bool TryGet(Ref<T>& popup) const {
        return bool(popup = Get<T>());
    }

    bool CanShow(const BasePopup& popup) const;
    /// Hides the other popups, and keeps them from showing, until `popup` next starts to show.
    void WaitFor(BasePopup& popup);
    void HideAllWorldPopups();

    /// A popup has finished showing.
    TheSignal<Ref<BasePopup>> onShow;
    /// A popup was hidden by force.
    TheSignal<Ref<BasePopup>> onHide;
    /// While it is held, only the popups that are waited for may show.
    Blocker showBlocker;

private:
    std::vector<Ref<BasePopup>> _popups;
    /// Of each of `_popups`, to tell what a destroyed one was.
    std::vector<const ClassInfo*> _popupClasses;
    std::vector<Ref<BasePopup>> _worldPopups;
    std::vector<Sender> _exceptions;
};

}  // namespace kit
