#pragma once

#include "game/prelude.hpp"
#include "kit/buttons/button_listener.hpp"
#include "kit/popups/base_popup.hpp"

namespace core {
class Actualizer;
}  // namespace core

namespace game {

class ProducersUpgradePoint;

/// A station's popup. While it is open, everything on it follows the station.
class UpgradePointPopup : public TypePopup, public IGroupModule {
public:
    static void Describe(Class<UpgradePointPopup>& type);

    /// For the tutorial to point at.
    Transform& upgradeButton() const { return *_upgradeButton; }

    Ref<ProducersUpgradePoint> upgradePoint;

private:
    void OnShowStart() override;
    void OnHideStart() override;

    Ref<Actualizer> _actualizer;
    Ref<Transform> _upgradeButton;
};

/// Opens and closes its station's popup.
class OpenProducerPopup : public ButtonListener {
public:
    static void Describe(Class<OpenProducerPopup>& type);

    Ref<UpgradePointPopup> popup;

private:
    void OnClick() override;
};

}  // namespace game
