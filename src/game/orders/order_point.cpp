/*
 * Carries one order at a time across the counter. PrepareOrder must come first, as the later steps
 * use the stored model. The waiting customer is announced through onWaitOrder, and SetOrder starts
 * listening for the worker's items. Each item goes to the customer and is counted, and the last
 * one ends the subscriptions and releases the customer from its place.
 */
#include "game/orders/order_point.hpp"

#include "game/characters/character.hpp"
#include "game/characters/workers_take_interaction.hpp"
#include "game/containers/world.hpp"
#include "game/interactions/interaction.hpp"
#include "game/interactions/interaction_models.hpp"
#include "game/items/character_container.hpp"
#include "game/items/item_view.hpp"
#include "game/orders/order_model.hpp"
#include "game/orders/order_paint_place.hpp"

namespace game {

void OrderPoint::Describe(Class<OrderPoint>& type) {
    type.Field("_orderPlace", &OrderPoint::_orderPlace).Required();
    type.Field("_workersPlace", &OrderPoint::_workersPlace).Required();
    type.Field("_takeInteraction", &OrderPoint::_takeInteraction).Required();
    type.Field("_getOrderPlace", &OrderPoint::_getOrderPlace).Required();
    type.Field("_paintPlace", &OrderPoint::_paintPlace).Required();
    type.Bind(&OrderPoint::world);
}

bool OrderPoint::reserved() const {
    return _orderPlace->reserved();
}

void OrderPoint::Reserve(Character& character) {
    _orderPlace->Reserve(character);
}

void OrderPoint::UnReserve(Character& character) {
    _orderPlace->UnReserve(character);
}

void OrderPoint::WaitForOrder() {
    _waitForOrder = true;
    onWaitOrder.Dispatch(*this);
}

void OrderPoint::RequestOrder() {
    onWaitOrder.Dispatch(*this);
    _waitForOrder = true;
}

void OrderPoint::SetOrder() {
    _haveOrder = true;
    _waitForOrder = false;
    _orderModel->onComplete.On(this, &OrderPoint::OnOrderModelComplete);
    _takeInteraction->onGetOut.On(this, &OrderPoint::OnWorkerComplete);
    onSetOrder.Dispatch(*_orderModel);
}

// Clears the flags but keeps the model, so orderModel() returns the finished order until
// PrepareOrder replaces it.
void OrderPoint::Complete() {
    _waitForOrder = false;
    _haveOrder = false;
}

void OrderPoint::Initialize() {
    world->orderPoints.Add(*this);
}

void OrderPoint::OnWorkerComplete(ItemView& item) {
    // The item is handed over before it is counted: the last Add runs OnOrderModelComplete at
    // once, which completes the very interaction that the customer is looked up from.
    _orderPlace->interactionModel->currentInteraction()->character().container->AddAnimated(item);
    _orderModel->Add();
}

void OrderPoint::OnOrderModelComplete() {
    // These last one order, and the point's next order subscribes anew.
    _orderModel->onComplete.Off(this, &OrderPoint::OnOrderModelComplete);
    // Left in place, this would add up with the next SetOrder, and each item would be handed over
    // and counted twice.
    _takeInteraction->onGetOut.Off(this, &OrderPoint::OnWorkerComplete);
    _orderPlace->Complete();
    _orderPlace->interactionModel->Complete();
}

void OrderPlace::Describe(Class<OrderPlace>& type) {
    type.Base<ManualCompletePlace>();
    type.Bind(&OrderPlace::orderPoint);
}

}  // namespace game
