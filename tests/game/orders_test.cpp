/*
 * Plays customer orders in a test shop by stepping simulated time, then checks what they leave in
 * the wallet, the picture, the saves and the stacks. A test edits assets and saves first and calls
 * Open afterwards, so that the shop loads with them. From there an order goes from a counter to an
 * idle worker, on to a machine, back to the counter for the sale and last to the paint place.
 * Until returns the time that it waited, which is how the tests measure durations.
 */
#include <set>

#include "core/models/complete_model.hpp"
#include "engine/ui/image.hpp"
#include "game/characters/character_movement.hpp"
#include "game/characters/character_tasks.hpp"
#include "game/characters/worker.hpp"
#include "game/characters/workers_fabric.hpp"
#include "game/fx/throwers.hpp"
#include "game/interactions/interaction.hpp"
#include "game/interactions/interaction_models.hpp"
#include "game/items/character_container.hpp"
#include "game/items/item_config.hpp"
#include "game/items/items_pool.hpp"
#include "game/orders/order_model.hpp"
#include "game/orders/order_paint_place.hpp"
#include "game/orders/order_point.hpp"
#include "game/producers/producer.hpp"
#include "game/shop_test.hpp"
#include "kit/effects/tween_effect.hpp"

namespace game {
namespace {

class OrdersTest : public ShopTest {
protected:
    /// As many at once, whatever the counters. The shop then sells no "+1 customer", which would find none.
    void SetCustomers(int count) {
        Edit("templates/first", "_maxCustomers: 1", "_maxCustomers: " + std::to_string(count));
        if (count > 1)
            Edit("configs/shop", "- {id: customer, price: 100, executor: templates/parts#Room}", "");
    }
    void Hire() { Modules::Get<WorkersFabric>()->Add(true); }
    Worker& worker(int index = 0) const { return *world().workers().at(index); }
    OrderPoint& counter(int index = 0) const { return *world().orderPlaces().at(index); }
    BaseInteractionPlace& machine() const { return Get<BaseInteractionPlace>("Level/Apples/Stand/Machine"); }

    /// Waits for the first customer and swaps its order for one of that many apples and pixels.
    Customer& Order(int items, int pixels) {
        // A reserved counter means that a customer has been created, so front() below has
        // something to return.
        Until([&] { return counter().reserved(); });
        // The picture gives up these pixels here, and the segment shares them out among the items.
        // There may be fewer pixels than items, or none.
        ImageSegment segment(picture().GetPixels(pixels), items);
        counter().PrepareOrder(
            std::make_shared<OrderModel>(apples().itemConfig(), std::move(segment), items));
        // Takes the bound from the template's 1 down to 0, so no second customer follows to
        // disturb the totals.
        customers().maxCustomers().AddModifier(&customers(), IntModifier(-1, NumericAction::Add));
        return *customers().customers().front();
    }

    // Searches down from the scene's roots, so an item counts whichever stack or object it hangs
    // from.
    int itemsInUse() const {
        int count = 0;
        for (const auto& root : scene().roots()) count += root->FindAllBelow<ItemView>().size();
        return count;
    }
};

TEST_F(OrdersTest, AnOrderIsTakenMadeSoldAndPainted) {
    Open();
    EXPECT_NEAR(Until([&] { return counter().reserved(); }), 0.5f, 0.05f);
    Customer& customer = *customers().customers().front();
    EXPECT_LT(customer.transform().position().x, -5.5f);
    // The 4 by 4 picture starts with 16 white pixels. The order sets its 2 aside when it is
    // placed, long before they are painted: 16 - 2 = 14.
    EXPECT_EQ(picture().whitePixels(), 14);

    Until([&] { return worker().inWork; });
    EXPECT_FALSE(Shows("Level/Counter1/Bubble"));
    Until([&] { return machine().interactionModel->started(); });
    EXPECT_TRUE(Shows("Level/Counter1/Bubble"));
    EXPECT_THAT(worker().transform().position(), IsNear({-3, 0, -1}, 0.02f));
    Wait(1);
    EXPECT_TRUE(Shows("Level/Apples/Stand/Machine/Ring"));
    // The machine takes 2 s, so after 1 s its ring is half full, and the wait below has the other
    // second left.
    EXPECT_NEAR(Get<ShapeImage>("Level/Apples/Stand/Machine/Ring").fillAmount(), 0.5f, 0.03f);
    EXPECT_NEAR(Until([&] { return !machine().reserved(); }), 1, 0.05f);
    EXPECT_FALSE(Shows("Level/Apples/Stand/Machine/Ring"));

    Until([&] { return !worker().inWork; });
    // The shop opens with 5 in the wallet and one apple sells for 4.
    EXPECT_EQ(wallet().amount(), 9);
    EXPECT_EQ(Active<Text>("Screen/Messages").at(0)->text(), "+4");
    EXPECT_FALSE(Shows("Level/Counter1/Bubble"));
    // The sale comes before the painting: the worker is already free while the picture is still
    // untouched.
    EXPECT_EQ(painted(), 0);

    Until([&] { return !customer.sceneObject().isSwitchedOn(); });
    EXPECT_EQ(painted(), 2);
    EXPECT_EQ(Stored("first/Image.save", "ImageColoredPixes"), 2);
}

TEST_F(OrdersTest, EveryItemIsSoldAndThrownOnceHoweverLateItLands) {
    // The delay of 3 s makes items land long after they are made. With 2 pixels for 3 items at
    // least one item has nothing to paint, and the last case paints nothing at all.
    const struct {
        const char* addDelay;
        int items, pixels;
    } cases[] = {{"0.1", 3, 10}, {"3", 3, 10}, {"0.1", 3, 2}, {"0.1", 2, 0}};
    const std::string machineFile = assetsFolder.Read("templates/machine.yaml");
    for (const auto& [addDelay, items, pixels] : cases) {
        SCOPED_TRACE(testing::Message() << addDelay << " s, " << items << " items, " << pixels << " pixels");
        // Each case starts from the untouched template. Otherwise the third would look for a delay
        // of 0.1 in a file where the second had already put 3.
        WriteAsset("templates/machine", machineFile);
        Edit("templates/machine", "_addDelay: 0.1", std::string("_addDelay: ") + addDelay);
        // Clears the progress that the case before has painted, so that painted() counts this
        // order alone.
        Store("first/Image.save", "ImageColoredPixes", 0);
        Open();
        wallet().SetNewAmount(0);
        Customer& customer = Order(items, pixels);

        Until([&] { return wallet().amount() > 0; });
        // The bubble shows what is still owed: after the first of 3 sales it reads 2.
        EXPECT_EQ(TextOf("Level/Counter1/Bubble"), std::to_string(items - 1));
        Until([&] { return !customer.sceneObject().isSwitchedOn(); });
        // One more second gives a late or doubled item the time to show up in the totals below.
        Run(1);
        EXPECT_EQ(wallet().amount(), 4 * items);
        EXPECT_EQ(painted(), pixels);
        EXPECT_THAT(customer.container->items(), IsEmpty());
        EXPECT_EQ(itemsInUse(), 0);
        EXPECT_FALSE(worker().inWork);
    }
}

TEST_F(OrdersTest, AShareWithoutPixelsTurnsNobodyAndSplashesNothing) {
    Open();
    Customer& customer = Order(1, 0);
    Until([&] { return counter().paintPlace().interactionModel->started(); });
    // The condition doubles as a check on each poll. It tests for an empty list before it looks at
    // the customer's direction, which matters only while the customer is still at the counter.
    Until([&] {
        EXPECT_THAT(Active<PaintBall>("Level/Counter1/Paint"), IsEmpty());
        EXPECT_THAT(Active<ColoredParticleEffect>("Level/Counter1/Paint"), IsEmpty());
        if (customers().customers().empty()) return true;
        EXPECT_THAT(customer.transform().forward(), IsNear(Axis::forward, 0.5f));
        return false;
    });
}

TEST_F(OrdersTest, KindsComeRoundOncePerProducerAndAmountsStayBelowTheirBound) {
    // With no customers about, the orders that the test generates are the only ones that draw on
    // the picture.
    SetCustomers(0);
    DrawPicture(std::vector<std::string>(12, std::string(12, 'r')));
    Edit("configs/shop", "width: 4, height: 4, gameSegments: 16", "width: 12, height: 12, gameSegments: 144");
    Store("first/BuyZones.save", "berries", true);
    // The stored level counts from 0, so 4 is the fifth level, which opens the second apple
    // machine.
    Store("first/ProducersUpgrade.save", "apple_upgradeLevel", 4);
    Open();
    Step();
    std::string kinds;
    for (int i = 0; i < 6; ++i) {
        const auto order = customers().GenerateOrder();
        kinds += order->config->id.front();
        EXPECT_EQ(order->amount(), 1);
    }
    // Two apple machines and one berry machine make a round of three, a, b, a, and six orders are
    // two such rounds.
    EXPECT_EQ(kinds, "abaaba");

    // The bound itself is excluded. It starts at 2, which is why the orders above had one item; 2
    // more make it 4, so amounts run from 1 to 3.
    customers().maxOrdersAmount.AddModifier(&world(), IntModifier(2, NumericAction::Add));
    std::set<int> amounts;
    while (!picture().finished()) {
        // Read before the order is generated, because generating it lowers the count.
        const int left = picture().whitePixels();
        const auto order = customers().GenerateOrder();
        amounts.insert(order->amount());
        // An order is made of whole items, so the last one may go past the pixels that are left,
        // but by less than one item's value.
        EXPECT_LT(order->totalAmount(), left + order->config->value);
    }
    // The set drops repeats and sorts, so this asks that each amount turned up at least once and
    // no other did.
    EXPECT_THAT(amounts, ElementsAre(1, 2, 3));
}

TEST_F(OrdersTest, CustomersWaitForAProducerAndNeverOutnumberTheCounters) {
    SetCustomers(3);
    Store("first/BuyZones.save", "apples", false);
    Open();
    Run(2);
    EXPECT_THAT(customers().customers(), IsEmpty());

    At("Level/Apples/Stand").SetActive(true);
    // Three customers are allowed, but there are two counters.
    Until([&] { return customers().customers().size() == 2; });
    // The pool had only one: the second is made on demand, and also comes in by the entrance.
    EXPECT_LT(customers().customers().back()->transform().position().x, -5.5f);
    Run(1.5f);
    EXPECT_THAT(customers().customers(), SizeIs(2));
    // Two orders of 2 pixels were set aside, 16 - 4 = 12, so no order was drawn for a third
    // customer.
    EXPECT_EQ(picture().whitePixels(), 12);
}

TEST_F(OrdersTest, TheNearestIdleWorkerIsSent) {
    Open();
    Hire();
    // The two start equally far from the middle, so one has to be moved before "nearest" means
    // anything.
    EXPECT_EQ(worker(0).transform().position().x, -worker(1).transform().position().x);
    worker(0).transform().SetPosition({9, 0, 0});
    Until([&] { return counter().getOrderPlace().reserved(); });
    EXPECT_FALSE(worker(0).inWork);
    EXPECT_TRUE(worker(1).inWork);
}

TEST_F(OrdersTest, AWorkerWaitsForAProducerEvenOneThatCameLaterAndWasTakenByAnother) {
    SetCustomers(2);
    Open();
    Hire();
    // Reserved by hand and not released, so neither order can be made on this machine.
    machine().Reserve(worker());
    Until([&] { return counter(0).haveOrder() && counter(1).haveOrder(); });
    Run(3);
    // Still the opening amount: nothing has been sold in these 3 s.
    EXPECT_EQ(wallet().amount(), 5);

    // Lowers the bound from 2 to 0, so the two orders already placed are the last.
    customers().maxCustomers().AddModifier(&customers(), IntModifier(-2, NumericAction::Add));
    At("Level/Apples/Stand/Spare").SetActive(true);
    // Both orders go through the second machine: 5 + 2 * 4 = 13.
    EXPECT_NEAR(Until([&] { return wallet().amount() == 13; }), 5.5f, 1);
}

TEST_F(OrdersTest, APlaceServesOneAtATimeWithTheDurationAtItsStart) {
    SetCustomers(0);
    Edit("templates/machine", "_startDuration: 2", "_startDuration: 2, _completeDelay: 0.5");
    Open();
    Hire();
    machine().Reserve(worker(0));
    // Without the reservation a worker gets no interaction.
    EXPECT_EQ(machine().StartInteract(worker(1)), nullptr);
    const auto running = machine().StartInteract(worker(0));
    // While one is running, a call hands back that same interaction and starts no second one.
    EXPECT_EQ(machine().StartInteract(worker(1)), running);

    // The factor applies to the duration, so 0.5 halves it. The running interaction keeps its 2 s,
    // and the next one gets 2 * 0.5 = 1 s.
    world().producersContainer.speed.AddModifier(&world(), FloatModifier(0.5f, NumericAction::Multiply));
    EXPECT_NEAR(Until([&] { return machine().completed(); }), 2, 0.05f);
    machine().interactionModel->Complete();
    // After Complete the place stays started for the added delay of 0.5 s.
    EXPECT_NEAR(Until([&] { return !machine().interactionModel->started(); }), 0.5f, 0.05f);
    EXPECT_EQ(machine().StartInteract(worker(0))->duration(), 1);
    Wait(0.2f);
    // The second run needs 1 s and has had 0.2 s, so this item comes from the first.
    EXPECT_THAT(worker(0).container->items(), SizeIs(1));
}

TEST_F(OrdersTest, ASequenceAsksForALateTaskOnlyInItsTurnAndThenLetsGo) {
    SetCustomers(0);
    Open();
    auto sequence = std::make_shared<CharacterTaskSequence>(worker(), Note("done"));
    sequence->Append(std::make_shared<InteractTask>(worker(), machine(), Note("made")))
        .Append([&] {
            Note("asked")();
            return std::make_shared<CharacterCallback>(worker(), Note("called"));
        })
        .Execute();
    // Gives up the test's own pointer. From here the sequence has to keep itself alive while it
    // runs, and the weak pointer tells whether it lets go at the end.
    const std::weak_ptr<ICharacterTask> watch = std::exchange(sequence, nullptr);
    Run(2);
    // The machine alone takes 2 s and the worker has to walk there first, so even the late task
    // has not been asked for yet.
    EXPECT_THAT(heard, IsEmpty());
    Run(1);
    EXPECT_THAT(heard, ElementsAre("made", "asked", "called", "done"));
    EXPECT_TRUE(watch.expired());
}

TEST_F(OrdersTest, AStackTakesItemsAsTheyLandAndClosesItsGaps) {
    SetCustomers(0);
    Open();
    CharacterContainer& stack = *worker().container;
    ItemsPool& pool = *Modules::Get<ItemsPool>();
    EXPECT_FALSE(stack.Get());
    EXPECT_THROW(pool.Get("cherry"), std::invalid_argument);

    ItemView &low = pool.Get("apple"), &middle = pool.Get("berry"), &top = pool.Get("apple");
    stack.Add(low);
    // Adding the same item again changes nothing, as the count of 1 below shows.
    stack.Add(low);
    stack.AddAnimated(middle);
    stack.AddAnimated(top);
    // Items on their way are not listed until they land.
    EXPECT_THAT(stack.items(), SizeIs(1));
    Wait(0.4f);
    // Each item is 0.5 high, so the third rests at 2 * 0.5 = 1. With the lowest one gone, both
    // others sink by 0.5.
    EXPECT_THAT(top.transform().localPosition(), IsAt(0, 1, 0));

    stack.Remove(low);
    Wait(0.3f);
    EXPECT_THAT(middle.transform().localPosition(), IsAt(0, 0, 0));
    EXPECT_THAT(top.transform().localPosition(), IsAt(0, 0.5, 0));
    EXPECT_EQ(stack.Get().get(), &top);
}

TEST_F(OrdersTest, TheIncomeEstimateCountsWholeRoundsAndNeitherOverflowsNorDividesByZero) {
    Store("first/ProducersUpgrade.save", "apple_upgradeLevel", 4);
    Open();
    Step();
    Hire();
    Hire();
    // 61 s hold 30 whole rounds of 2 s. An apple brings 16 at this level, and there are 2 machines
    // and 3 workers: 16 * 2 * 30 * 3 = 2880.
    EXPECT_EQ(income().GetTimeIncome(61), 16 * 2 * 30 * 3);
    income().ApplyModifier(&world(), FloatModifier(1e8f, NumericAction::Multiply), "apple");
    // Far above what a 32-bit int can hold.
    EXPECT_FLOAT_EQ(income().GetTimeIncome(61), 2.88e11f);
    // Makes a round last 0 s, by which the time must not be divided.
    world().producersContainer.speed.AddModifier(&world(), FloatModifier(0, NumericAction::Multiply));
    EXPECT_EQ(income().GetTimeIncome(61), 0);
}

TEST_F(OrdersTest, BothThrowersLandTheirTargetAndSwitchItOff) {
    Open();
    Transform &left = At("Level/Left").transform(), &right = At("Level/Right").transform();
    Modules::Get<Thrower>()->Throw(left, {0, 0, 4})->onComplete.Once(Note("silent"));
    Modules::Get<ThrowAnimation>()->Throw(right, {0, 0, 4})->onComplete.Once(Note("heard"));
    Wait(0.5f);
    EXPECT_GT(left.position().y, 1);
    // The flight takes about a second: at 0.5 s the object is high in its arc, at 1.05 s both have
    // landed.
    Wait(0.55f);
    EXPECT_THAT(heard, ElementsAre("silent", "heard"));
    for (const Transform* thrown : {&left, &right}) {
        EXPECT_THAT(thrown->position(), IsAt(0, 0, 4));
        EXPECT_THAT(thrown->localScale(), IsNear(Vec3(0.5f)));
        EXPECT_FALSE(thrown->sceneObject().isSwitchedOn());
    }
}

TEST_F(OrdersTest, TheSceneCanBeUnloadedAtAnyMomentAndLeavesNothingRunning) {
    SetCustomers(2);
    SwitchOn("Gift");
    Open();
    // Twenty moments, from 0.05 s to 5.75 s, each 0.3 s later than the last, so that the scene
    // goes away at different stages of an order.
    for (float moment = 0.05f; moment < 6; moment += 0.3f) {
        SCOPED_TRACE(moment);
        Hire();
        wallet().SetNewAmount(1000);
        Run(moment, 0.05f);
        Click("Screen/Booster");
        // Weak pointers, so that the test itself keeps nothing alive. Where there is no order or
        // production at this moment, the pointer counts as expired from the start.
        const std::weak_ptr<OrderModel> order = counter().orderModel();
        const std::weak_ptr<Interaction> production = machine().interactionModel->currentInteraction();
        // Read after the click on the booster, which may have spent some of it.
        const float money = wallet().amount();

        Service<SceneLoader>().Load("Loading");
        // Longer than the 30 s of a boost, so a timer that outlived the scene would run out here
        // and be reported.
        Run(31, 0.33f);
        EXPECT_TRUE(order.expired());
        EXPECT_TRUE(production.expired());
        ASSERT_THAT(TakeReports(), IsEmpty());
        Service<SceneLoader>().Load("Shop");
        EXPECT_EQ(wallet().amount(), money);
    }
}

}  // namespace
}  // namespace game
