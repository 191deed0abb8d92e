#pragma once

#include "game/characters/character.hpp"
#include "game/prelude.hpp"

namespace game {

class CharacterColorizer;
class OrderPoint;

class Customer : public Character {
public:
    static void Describe(Class<Customer>& type);

    Ref<CharacterColorizer> colorizer;
};

/// One visit: wait at the counter until the order is complete, then paint with it.
class CustomerModel : public std::enable_shared_from_this<CustomerModel> {
public:
    /// Reserves the point.
    CustomerModel(Customer& customer, OrderPoint& orderPoint, Handler<const CustomerModel&> onComplete);

    void Execute();

    const Ref<Customer> customer;
    const Ref<OrderPoint> orderPoint;

private:
    Handler<const CustomerModel&> _onComplete;
};

}  // namespace game
