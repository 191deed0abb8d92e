#pragma once

#include "game/prelude.hpp"

namespace game {

class OrderPoint;
class TargetImage;
class Worker;
class World;

/// Sends idle workers to waiting customers. It hears only the order points registered when it wakes.
class OrdersManager : public Component, public ISceneModule {
public:
    static void Describe(Class<OrdersManager>& type);

    /// The first point that waits and has no worker; null when there is none.
    Ref<OrderPoint> TryGetFreeOrderPlace() const;

    Ref<World> world;
    Ref<TargetImage> targetImage;

private:
    void Enabled() override;
    void Starting() override;
    void OnWaitForOrder(OrderPoint& point);
    void CompleteOrder(Worker& worker, OrderPoint& point);
    void TryUseWorker(Worker& worker);
    bool CanUse(const Worker& worker) const;
};

}  // namespace game
