/*
 * Carries an order through from the worker's side, one item per round. The worker takes the order
 * at the counter, then repeatedly finds a free producer, makes an item there and brings it to the
 * hand-over place, until the starting amount is delivered. When no producer is free, signal
 * subscriptions in `_waits` resume the search. Both places at the order point stay reserved from
 * construction to `Finish`.
 */
#include "game/characters/worker_model.hpp"

#include "game/characters/character_tasks.hpp"
#include "game/characters/worker.hpp"
#include "game/containers/world.hpp"
#include "game/interactions/interaction_places.hpp"
#include "game/orders/order_model.hpp"
#include "game/orders/order_point.hpp"
#include "game/producers/producer.hpp"

namespace game {

WorkerModel::WorkerModel(Worker& worker, OrderPoint& orderPoint, World& world)
    : worker(worker), orderPoint(orderPoint), world(world) {
    worker.inWork = true;
    // Both places are claimed before the first step, so the hand-over place is already the
    // worker's when the first item is ready.
    orderPoint.getOrderPlace().Reserve(worker);
    orderPoint.workersPlace().Reserve(worker);
    std::make_shared<InteractTask>(worker, orderPoint.getOrderPlace(), Action(this, &WorkerModel::TakeOrder))
        ->Execute();
}

void WorkerModel::TakeOrder() {
    _order = orderPoint->orderModel();
    orderPoint->SetOrder();
    FetchNextItem();
}

void WorkerModel::FetchNextItem() {
    if (TryFetch()) return;
    // Every producer is watched, whatever it makes; `TryFetch` looks through all of them again on
    // each signal, so an unsuitable one costs only a search.
    for (const auto& producer : world->producers())
        _waits.push_back(producer->place().onReserveChanged.On(this, &WorkerModel::TryFetch));

    // A new producer may be taken at once by another who waits; then it is one more to wait for.
    _waits.push_back(world->producersContainer.onAdd.On(this, [this](WorkersProduceInteraction& producer) {
        if (!TryFetch()) _waits.push_back(producer.place().onReserveChanged.On(this, &WorkerModel::TryFetch));
    }));
}

bool WorkerModel::TryFetch() {
    const auto producer = std::ranges::find_if(world->producers(), [this](const auto& candidate) {
        return candidate->Makes(*_order->config) && !candidate->place().reserved();
    });
    if (producer == world->producers().end()) return false;
    Fetch((*producer)->place());
    return true;
}

void WorkerModel::Fetch(BaseInteractionPlace& place) {
    // Done before `Reserve`, as a change of reservation is just what these handlers listen for;
    // one still connected could start a second fetch. The exchange empties `_waits` for the next
    // round.
    for (const auto& wait : std::exchange(_waits, {})) wait.Off();  // a free place ends the wait
    place.Reserve(*worker);

    // Frees the producer as soon as the item is made, so that others can use it while this worker
    // walks to the hand-over place.
    const Action leave(&place, [&place, worker = worker] { place.UnReserve(*worker); });
    std::make_shared<CharacterTaskSequence>(*worker, Action(this, &WorkerModel::OnHandedOver))
        ->Append(std::make_shared<InteractTask>(*worker, place))
        .Append(std::make_shared<CharacterCallback>(*worker, leave))
        .Append(std::make_shared<InteractTask>(*worker, orderPoint->workersPlace()))
        .Execute();
}

void WorkerModel::OnHandedOver() {
    // The sale itself may still be waiting for the item to reach the worker's hands.
    if (_order->completedAmount() == _delivered) {
        // Comes back to this same method, so a change that did not raise the completed amount
        // simply leads to another wait.
        _order->onChange.Once(this, &WorkerModel::OnHandedOver);
        return;
    }
    ++_delivered < _order->startAmount ? FetchNextItem() : Finish();
}

void WorkerModel::Finish() {
    // The worker and both places are released before `onComplete`, so a listener may give out the
    // next job straight away.
    worker->inWork = false;
    orderPoint->getOrderPlace().UnReserve(*worker);
    orderPoint->workersPlace().UnReserve(*worker);
    onComplete.Dispatch();
}

}  // namespace game
