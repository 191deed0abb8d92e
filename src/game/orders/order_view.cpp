/*
 * Follows one order from the point's onSetOrder signal to its completion, refreshing the number on
 * each change. The view also reads the point's state when enabled, so it can pick up an order that
 * was set while it was disabled.
 */
#include "game/orders/order_view.hpp"

#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/items/item_config.hpp"
#include "game/orders/order_model.hpp"
#include "game/orders/order_point.hpp"
#include "kit/effects/effect_pools.hpp"
#include "kit/haptics/haptic_service.hpp"
#include "kit/views/view_presenter.hpp"

namespace game {

void OrderView::Describe(Class<OrderView>& type) {
    type.Field("_view", &OrderView::_view).Required();
    type.Field("_icon", &OrderView::_icon).Required();
    type.Field("_amount", &OrderView::_amount).Required();
    type.Bind(&OrderView::point);
    type.Bind(&OrderView::sound);
    type.Bind(&OrderView::haptic);
}

void OrderView::Show(OrderModel& order) {
    sound->Play();
    _view->Show(this);
    _icon->sprite = order.config->icon;
    _amount->SetText(std::to_string(order.amount()));

    _changeCallback.Off();  // the bubble shows one order at a time
    // The signal belongs to the captured order, so the callback runs only while that order exists.
    _changeCallback = order.onChange.On(this, [this, &order] {
        _amount->SetText(std::to_string(order.amount()));
        onChange.Dispatch();
    });
    order.onComplete.Once(this, &OrderView::Hide);
    if (haptic) haptic->LightImpact();
}

void OrderView::Hide() {
    _view->Hide(this);
}

void OrderView::Enabled() {
    // An order stays with the point after its last item until the customer leaves, so haveOrder
    // alone would bring back the bubble of a completed order.
    point->haveOrder() && !point->orderModel()->completed() ? Show(*point->orderModel()) : Hide();
    WhileEnabled(point->onSetOrder.On(this, &OrderView::Show));
}

}  // namespace game
