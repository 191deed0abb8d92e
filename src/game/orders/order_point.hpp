#pragma once

#include "game/interactions/interaction_places.hpp"
#include "game/prelude.hpp"

namespace game {

class Character;
class Interaction;
class ItemView;
class OrderModel;
class OrderPaintPlace;
class OrderPlace;
class WorkersTakeInteraction;
class World;

/// One counter of the shop, with the places of its customer on one side and of its worker on the other.
class OrderPoint : public Component, public IGroupModule, public ISceneInitializer {
public:
    static void Describe(Class<OrderPoint>& type);

    OrderPlace& orderPlace() const { return *_orderPlace; }
    OrderPaintPlace& paintPlace() const { return *_paintPlace; }
    /// Where the worker picks the order up.
    BaseInteractionPlace& getOrderPlace() const { return *_getOrderPlace; }
    /// Where the worker hands items over.
    BaseInteractionPlace& workersPlace() const { return *_workersPlace; }

    /// By a customer.
    bool reserved() const;
    /// A customer is waiting, and no worker has taken the order yet.
    bool waitForOrder() const { return _waitForOrder; }
    bool haveOrder() const { return _haveOrder; }
    const std::shared_ptr<OrderModel>& orderModel() const { return _orderModel; }

    void Reserve(Character& character);
    void UnReserve(Character& character);
    /// Stores the order that the next customer will bring.
    void PrepareOrder(std::shared_ptr<OrderModel> model) { _orderModel = std::move(model); }
    void WaitForOrder();
    void RequestOrder();
    /// A worker has picked the order up.
    void SetOrder();
    /// The customer leaves.
    void Complete();

    InitializeOrder order() const override { return InitializeOrder::Init; }
    void Initialize() override;

    Ref<World> world;
    TheSignal<OrderPoint&> onWaitOrder;
    TheSignal<OrderModel&> onSetOrder;

private:
    void OnWorkerComplete(ItemView& item);
    void OnOrderModelComplete();

    Ref<OrderPlace> _orderPlace;
    Ref<BaseInteractionPlace> _workersPlace;
    Ref<WorkersTakeInteraction> _takeInteraction;
    Ref<BaseInteractionPlace> _getOrderPlace;
    Ref<OrderPaintPlace> _paintPlace;

    bool _waitForOrder = false;
    bool _haveOrder = false;
    std::shared_ptr<OrderModel> _orderModel;
};

/// Where the customer waits until its order is complete.
class OrderPlace : public ManualCompletePlace {
public:
    static void Describe(Class<OrderPlace>& type);

    Ref<OrderPoint> orderPoint;

private:
    void OnStartInteract(Interaction&) override { orderPoint->WaitForOrder(); }
};

}  // namespace game
