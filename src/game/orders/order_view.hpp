#pragma once

#include "game/prelude.hpp"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace kit {
class CompleteSound;
class IHapticService;
class ViewPresenter;
}  // namespace kit

namespace game {

class OrderModel;
class OrderPoint;

/// The bubble over a counter: what is wanted and how many are missing, from pick-up to completion.
class OrderView : public Component {
public:
    static void Describe(Class<OrderView>& type);

    void Show(OrderModel& order);
    void Hide();

    Ref<OrderPoint> point;
    Ref<CompleteSound> sound;
    Ref<IHapticService> haptic;
    TheSignal<> onChange;

private:
    void Enabled() override;

    Ref<ViewPresenter> _view;
    Ref<Image> _icon;
    Ref<Text> _amount;
    ISignalCallback _changeCallback;
};

}  // namespace game
