#pragma once

#include <vector>

#include "core/models/blocker.hpp"
#include "kit/prelude.hpp"

namespace engine {
class CanvasGroup;
}

namespace kit {

class HudItem;

/// Fades its items out while any sender asks it to.
class Hud : public Component, public ISceneModule {
public:
    void Add(HudItem& item);

    void Hide(Sender sender);
    void Show(Sender sender);
    bool isHide() const { return _showBlocker.isBlocked(); }

private:
    void FadeTo(float alpha);

    std::vector<Ref<HudItem>> _items;
    Blocker _showBlocker;
};

/// Makes the canvas group on its object a part of the HUD.
class HudItem : public Component, public ISceneInitializer {
public:
    static void Describe(Class<HudItem>& type);

    InitializeOrder order() const override { return InitializeOrder::Init; }
    void Initialize() override { hud->Add(*this); }

    CanvasGroup& canvasGroup() const;

    Ref<Hud> hud;

private:
    mutable Ref<CanvasGroup> _canvasGroup;
};

}  // namespace kit
