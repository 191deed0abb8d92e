/*
 * Plays one customer's visit as two interactions, first at the order place and then at the paint
 * place, and reports back when both are over. The order point is reserved from construction on,
 * and freeing it is left to whoever receives the completion.
 */
#include "game/characters/customer.hpp"

#include "game/characters/character_colorizer.hpp"
#include "game/characters/character_tasks.hpp"
#include "game/orders/order_paint_place.hpp"
#include "game/orders/order_point.hpp"

namespace game {

void Customer::Describe(Class<Customer>& type) {
    type.Base<Character>();
    type.Bind(&Customer::colorizer);
}

CustomerModel::CustomerModel(Customer& customer, OrderPoint& orderPoint,
                             Handler<const CustomerModel&> onComplete)
    : customer(customer), orderPoint(orderPoint), _onComplete(std::move(onComplete)) {
    orderPoint.Reserve(customer);
}

void CustomerModel::Execute() {
    // Kept in a variable because the order is requested only on arrival, and that signal has to be
    // connected before the sequence starts walking.
    const auto order = std::make_shared<InteractTask>(*customer, orderPoint->orderPlace());
    order->onReachDestination.Once(orderPoint.get(), &OrderPoint::RequestOrder);

    // The callback owns the model, which must therefore already be held by a `shared_ptr`. The
    // sequence itself is a temporary: after this statement it lives on through the handler in its
    // running task.
    std::make_shared<CharacterTaskSequence>(*customer,
                                            [self = shared_from_this()] { self->_onComplete(*self); })
        ->Append(order)
        .Append(std::make_shared<InteractTask>(*customer, orderPoint->paintPlace()))
        .Execute();
}

}  // namespace game
