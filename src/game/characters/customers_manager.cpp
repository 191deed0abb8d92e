/*
 * Fills free order points with pooled customers, up to a limit, while the picture is unfinished. A
 * request schedules spaced-out arrivals; each arrival claims a point, generates an order and
 * starts a visit, and the end of a visit frees the point and requests again. `_customers` holds
 * those whose visit is still running, so it decides how many more may come.
 */
#include "game/characters/customers_manager.hpp"

#include "core/modules/modules.hpp"
#include "game/characters/character_movement.hpp"
#include "game/containers/world.hpp"
#include "game/items/item_config.hpp"
#include "game/orders/order_model.hpp"
#include "game/orders/order_point.hpp"
#include "game/painting/image_segment.hpp"
#include "game/painting/target_image.hpp"
#include "game/producers/producer.hpp"

namespace game {

void CustomersManager::Describe(Class<CustomersManager>& type) {
    type.Field("_getAwayPoint", &CustomersManager::_getAwayPoint).Required();
    type.Field("_customersPool", &CustomersManager::_customersPool).Required();
    type.Field("_maxCustomers", &CustomersManager::_maxCustomers).Required().Range(0, 100);
    type.Field("_newCustomerDelay", &CustomersManager::_newCustomerDelay).Range(0);
    type.Bind(&CustomersManager::world);
    type.Bind(&CustomersManager::targetImage);
}

std::shared_ptr<OrderModel> CustomersManager::GenerateOrder() {
    // The queue is refilled only when empty, in the order of the world's producers. A producer
    // added in mid-round has its turn from the next refill, and two producers of one kind give
    // that kind two turns.
    if (_configs.empty())
        for (const auto& producer : world->producers()) _configs.emplace_back(producer->config());
    if (_configs.empty()) throw std::logic_error("nothing can be ordered while there is no producer");
    // Refers to the config and not to the queue's entry, so it stays usable after the pop.
    const ItemConfig& item = *_configs.front();
    _configs.pop_front();

    // The upper bound is exclusive: the default of 2 always gives 1.
    const int wanted = Random::Range(1, maxOrdersAmount.Value());
    // The number of items that uses up the white pixels, rounded up. With 250 left and a value of
    // 100, 2.5 becomes 3, so a wanted 5 is cut to 3. With none left the outer `max` still gives 1.
    const int useful = Truncate(std::ceil(static_cast<float>(targetImage->whitePixels()) / item.value));
    const int amount = std::max(1, std::min(wanted, useful));

    ImageSegment segment = targetImage->GetSegments(item.value * amount);
    // Reserved before the order takes the segment over, as the move leaves nothing to rely on
    // here.
    targetImage->ReserveSegment(segment);
    return std::make_shared<OrderModel>(item, std::move(segment), amount);
}

void CustomersManager::HideAllCustomers() {
    // Customers already walking away have left `_customers` and are not touched.
    for (const auto& customer : _customers) customer->Vanish();
}

void CustomersManager::Starting() {
    _customersPool.OnSpawn([](Customer& customer) {
        Modules::Initialize(customer.sceneObject());
        // At the entrance like the idle ones: the pool makes a missing one in the middle of the shop.
        customer.transform().SetLocalPosition({});
    });
    // Comes after `OnSpawn`, so the callback is in place before the pool is first used.
    _customersPool.InitializePool();
    TryRequestCustomer();
    _maxCustomers.onChange.On(this, &CustomersManager::TryRequestCustomer);
}

bool CustomersManager::TryRequestCustomer() {
    if (world->producers().empty()) {
        // No order can be generated without a producer, so the first one to be added sets off the
        // request instead.
        world->producersContainer.onAdd.Once(this, &CustomersManager::RequestCustomers);
        return false;
    }
    RequestCustomers();
    return true;
}

bool CustomersManager::CanMakeRequest() const {
    return std::ssize(_customers) < _maxCustomers.Value() && !targetImage->finished() &&
           !targetImage->completed();
}

void CustomersManager::RequestCustomers() {
    if (!CanMakeRequest()) return;
    const Tween arrivals = tween::Sequence().SetLink(this);
    // Counts only customers present: with a limit of 3 and one in the shop, two arrivals follow,
    // after one and two delays. Arrivals still pending from an earlier request are not deducted;
    // `Arrive` checks the limit again and drops the surplus.
    for (auto count = std::ssize(_customers); count < _maxCustomers.Value(); ++count)
        arrivals.AppendPause(_newCustomerDelay).AppendCall({this, &CustomersManager::Arrive});
}

void CustomersManager::Arrive() {
    if (!CanMakeRequest()) return;
    const auto& points = world->orderPlaces();
    const auto point = std::ranges::find(points, false, &OrderPoint::reserved);
    // Tested before `GenerateOrder`, so that an arrival without a free point neither uses up a
    // kind's turn nor reserves pixels.
    if (point == points.end()) return;

    (*point)->PrepareOrder(GenerateOrder());
    Customer& customer = *_customersPool.Get();
    _customers.emplace_back(customer);
    std::make_shared<CustomerModel>(customer, **point,
                                    Handler<const CustomerModel&>(this, &CustomersManager::OnComplete))
        ->Execute();
}

void CustomersManager::OnComplete(const CustomerModel& visit) {
    // A copy, because the walk's callback below needs the customer after the visit may be gone.
    const auto customer = visit.customer;
    visit.orderPoint->UnReserve(*customer);
    visit.orderPoint->Complete();
    // Has to precede `RequestCustomers`, which would otherwise still count this customer against
    // the limit.
    std::erase(_customers, customer);
    // The customer goes back to the pool only on reaching the exit, so a replacement may be
    // spawned while it still walks.
    customer->movement->Move(_getAwayPoint->position(),
                             {this, [this, customer] { _customersPool.Return(customer); }});
    RequestCustomers();
}

}  // namespace game
