#pragma once

#include <deque>

#include "core/modifiers/modified_value.hpp"
#include "core/pool/pool.hpp"
#include "game/characters/customer.hpp"
#include "game/prelude.hpp"

namespace game {

class ItemConfig;
class OrderModel;
class TargetImage;
class World;

/// Keeps the shop filled with customers for as long as the picture has pixels to hand out.
class CustomersManager : public Component, public ISceneModule {
public:
    static void Describe(Class<CustomersManager>& type);

    ModifiedValue<int>& maxCustomers() { return _maxCustomers; }
    /// Those at an order point, in order of arrival.
    const std::vector<Ref<Customer>>& customers() const { return _customers; }

    /// The next kind of item in turn, an amount, and the pixels that it will paint, reserved.
    std::shared_ptr<OrderModel> GenerateOrder();
    void HideAllCustomers();

    Ref<World> world;
    Ref<TargetImage> targetImage;
    /// An order is always for fewer items than this, and at least one.
    ModifiedValue<int> maxOrdersAmount{2};

private:
    void Starting() override;
    bool TryRequestCustomer();
    bool CanMakeRequest() const;
    void RequestCustomers();
    void Arrive();
    void OnComplete(const CustomerModel& visit);

    Ref<Transform> _getAwayPoint;
    MonoPool<Customer> _customersPool;
    ModifiedValue<int> _maxCustomers;
    float _newCustomerDelay = 0;

    std::vector<Ref<Customer>> _customers;
    /// The kinds still to be ordered before any comes round again.
    std::deque<Ref<const ItemConfig>> _configs;
};

}  // namespace game
