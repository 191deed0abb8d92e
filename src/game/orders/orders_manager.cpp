/*
 * Matches workers and customers from both sides. When a point starts to wait, it gets the nearest
 * idle worker; when a worker is added or finishes, it gets the first waiting point. Both ways end
 * in CompleteOrder, whose model leads back to TryUseWorker on completion.
 */
#include "game/orders/orders_manager.hpp"

#include "core/extensions/enumerable_extensions.hpp"
#include "game/characters/worker.hpp"
#include "game/characters/worker_model.hpp"
#include "game/containers/world.hpp"
#include "game/orders/order_point.hpp"
#include "game/painting/target_image.hpp"

namespace game {

void OrdersManager::Describe(Class<OrdersManager>& type) {
    type.Bind(&OrdersManager::world);
    type.Bind(&OrdersManager::targetImage);
}

Ref<OrderPoint> OrdersManager::TryGetFreeOrderPlace() const {
    for (const auto& point : world->orderPlaces())
        if (point->waitForOrder() && !point->workersPlace().reserved()) return point;
    return nullptr;
}

void OrdersManager::Enabled() {
    for (const auto& point : world->orderPlaces())
        WhileEnabled(point->onWaitOrder.On(this, &OrdersManager::OnWaitForOrder));
}

void OrdersManager::Starting() {
    world->workersContainer.onAdd.On(this, &OrdersManager::TryUseWorker);
}

void OrdersManager::OnWaitForOrder(OrderPoint& point) {
    if (point.getOrderPlace().reserved()) return;
    const Vec3 counter = point.getOrderPlace().interactPoint().position();
    const auto workers = IEnumerableExtensions::OrderByDistance(world->workers(), counter);
    // Finds the first worker whose inWork is false in a list sorted by distance. If all are busy
    // nothing is queued: the point keeps its waiting flag, and TryUseWorker finds it later.
    const auto nearest = std::ranges::find(workers, false, &Worker::inWork);
    if (nearest != workers.end()) CompleteOrder(**nearest, point);
}

void OrdersManager::CompleteOrder(Worker& worker, OrderPoint& point) {
    worker.model = std::make_shared<WorkerModel>(worker, point, *world);
    worker.model->onComplete.On(this, [this, &worker] { TryUseWorker(worker); });
}

void OrdersManager::TryUseWorker(Worker& worker) {
    if (!CanUse(worker)) return;
    tween::Delay(0.25f, [this, worker = Ref<Worker>(worker)] {
        const auto point = TryGetFreeOrderPlace();
        // Both sides are looked up again after the delay, since in the meantime the worker may
        // have been given another order, the point may have been taken or the picture completed.
        if (point && CanUse(*worker)) CompleteOrder(*worker, *point);
    }).SetLink(this);
}

bool OrdersManager::CanUse(const Worker& worker) const {
    return !worker.inWork && !targetImage->completed();
}

}  // namespace game
