/*
 * Counts an order down item by item and announces its completion once.
 */
#include "game/orders/order_model.hpp"

#include "game/items/item_config.hpp"

namespace game {

OrderModel::OrderModel(const ItemConfig& config, ImageSegment segment, int amount)
    : config(config), segment(std::move(segment)), startAmount(amount), _amount(amount) {}

int OrderModel::totalAmount() const {
    return startAmount * config->value;
}

void OrderModel::Add() {
    if (_completed) return;
    --_amount;
    onChange.Dispatch();
    // An onChange listener may call Add itself and finish the order first; the exchange then keeps
    // this outer call from announcing it again.
    if (_amount <= 0 && !std::exchange(_completed, true)) onComplete.Dispatch();
}

}  // namespace game
