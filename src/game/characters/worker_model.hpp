#pragma once

#include "game/prelude.hpp"

namespace game {

class BaseInteractionPlace;
class OrderModel;
class OrderPoint;
class Worker;
class World;

/// One order from a worker's side: take it at the counter, then make and hand over one item at a time.
class WorkerModel : public Object {
public:
    /// Sets the worker off at once.
    WorkerModel(Worker& worker, OrderPoint& orderPoint, World& world);

    const Ref<Worker> worker;
    const Ref<OrderPoint> orderPoint;
    const Ref<World> world;
    /// The worker is free again.
    TheSignal<> onComplete;

private:
    void TakeOrder();
    void FetchNextItem();
    bool TryFetch();
    void Fetch(BaseInteractionPlace& place);
    void OnHandedOver();
    void Finish();

    /// Its own hold on the order: the point may have the next one before the worker has left.
    std::shared_ptr<OrderModel> _order;
    int _delivered = 0;
    std::vector<ISignalCallback> _waits;
};

}  // namespace game
