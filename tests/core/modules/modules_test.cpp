/*
 * Loads small scenes with module containers in them and checks which members get filled, from
 * which container and in what order. Installers and components offer modules, each kept under a
 * type key, and members are matched by that exact key. Cross-scene modules outlive a reload, scene
 * modules end with their scene, and local and group modules serve a single hierarchy. Wake-up
 * callbacks, initializers and bind listeners write to the Journal, which makes the start-up order
 * visible.
 */
#include "core/modules/modules.hpp"

#include "core/core_test.hpp"
#include "core/modules/bind_infos.hpp"
#include "core/modules/cross_scene_container.hpp"
#include "core/modules/module_user.hpp"
#include "core/modules/scene_modules_container.hpp"
#include "core/saves/save_paths.hpp"
#include "core/saves/save_property.hpp"

namespace core {
namespace {

using testing::AllOf, testing::ElementsAre, testing::HasSubstr, testing::SizeIs;

struct IBell : ICrossSceneModule {};
struct Bell : Object, IBell {};

// Counts as both a cross-scene and a scene module, so either container can offer one. The tests
// use that to see which takes precedence.
struct Radio : Component, ICrossSceneModule, ISceneModule {
    static void Describe(Class<Radio>& type) { type.Bind(&Radio::bell); }
    void Created() override { Journal::Write("radio on"); }

    Ref<IBell> bell;
};

struct BellInstaller : CrossModuleInstaller {
    std::vector<ModuleInfo<ICrossSceneModule>> GetModules() override {
        // Registered under the interface alone, so asking for the class Bell finds nothing
        // although the object is one.
        return {{typeid(IBell), std::make_shared<Bell>()}};
    }
};

struct Wallet : Object, ISceneModule {
    // Starts at 5 when nothing has been saved under this key.
    TheSaveProperty<int> coins{"coins", SavePaths::crossLevelDefaultFile, 5};
};

struct ITill : ISceneModule {};

struct Till : Object, ITill, IBindListener {
    static void Describe(Class<Till>& type) { type.Bind(&Till::wallet); }
    // Reads the wallet straight away, so members must be filled before OnBind is called.
    void OnBind() override { Journal::Write("till holds " + std::to_string(wallet->coins.value())); }

    Ref<Wallet> wallet;
};

struct ShopInstaller : SceneModulesInstaller {
    std::vector<ModuleInfo<ISceneModule>> GetModules() override {
        const auto till = std::make_shared<Till>();
        // One Till under two keys, its own class and ITill. Both lookups return the same object,
        // and it is bound just once. It is listed ahead of the Wallet it needs, so binding has to
        // wait until all modules are registered.
        return {till, std::make_shared<Wallet>(), {typeid(ITill), till}};
    }
};

struct Door : Component, ISceneModule {};
struct Counter : Component, ILocalModule {};
struct Stall : Component, IGroupModule {};

// Asks for one module of each kind, and twice for the bell: by interface and by class. A member
// that finds no match stays empty, which is what the tests look for.
struct Clerk : Component {
    static void Describe(Class<Clerk>& type) {
        type.Bind(&Clerk::wallet);
        type.Bind(&Clerk::bell);
        type.Bind(&Clerk::bellByClass);
        type.Bind(&Clerk::radio);
        type.Bind(&Clerk::counter);
        type.Bind(&Clerk::stall);
    }

    Ref<Wallet> wallet;
    Ref<IBell> bell;
    Ref<Bell> bellByClass;
    Ref<Radio> radio;
    Ref<Counter> counter;
    Ref<Stall> stall;
};

/// Leans on its module in its very first callback and in its very last.
struct Seller : Clerk {
    // Needs the wallet to be bound before the component wakes, or this would use an empty
    // reference.
    void Created() override { wallet->coins.SetValue(wallet->coins.value() + 10); }
    // Needs the wallet to be still there while the scene is being taken down.
    void Destroying() override { Journal::Write("leaves " + std::to_string(wallet->coins.value())); }
};

struct Opener : Component, ISceneInitializer, IBindListener {
    static void Describe(Class<Opener>& type) { type.Field("order", &Opener::_order); }
    InitializeOrder order() const override { return static_cast<InitializeOrder>(_order); }
    void Initialize() override { Journal::Write(sceneObject().name()); }
    // Has no bound members and is therefore never called: its entry is in none of the expected
    // journals.
    void OnBind() override { Journal::Write("bound without a member"); }

    int _order = 0;
};

class Containers : public CoreTest {
protected:
    Containers() {
        Register<Radio, BellInstaller, ShopInstaller, Door, Counter, Stall, Clerk, Seller, Opener>();
    }

    /// The containers come last, so that only their wake order can start them first.
    void Open(const std::string& roots) {
        // The roots are pasted into the list, so the text passed in must be empty or start with a
        // new line and use the same two-space indent.
        LoadScene("children:" + roots + R"(
  - {name: Modules, components: {ShopInstaller: , SceneModulesContainer: }}
  - {name: App, components: {Radio: , BellInstaller: , SaveManager: , CrossSceneContainer: }}
)");
    }
};

TEST_F(Containers, AShopStartsInOrderSavesAndFindsItsCoinsInTheNextRun) {
    const std::string shop = R"(
  - {name: Seller, components: {Seller: }}
  - {name: Late, components: {Opener: {order: 5}}, children: [{name: First, components: {Opener: {order: -100}}}]}
  - {name: Hidden, active: false, components: {Opener: {order: -100}}})";
    Open(shop);
    // The scene's modules are bound first, then initializers run by rising order, inactive objects
    // included. First and Hidden share -100 and go in scene order, ahead of Late with 5, although
    // Late is the parent of First. The components wake after that.
    EXPECT_THAT(Journal::Take(), ElementsAre("till holds 5", "First", "Hidden", "Late", "radio on"));

    // The Seller raised the coins from 5 to 15 in the first run. The restart has to save them,
    // since the new Till already sees 15, and the new Seller then brings them to 25.
    Restart();
    Open(shop);
    EXPECT_THAT(Journal::Take(), ElementsAre("till holds 15", "First", "Hidden", "Late", "radio on"));
    EXPECT_EQ(Modules::Get<Wallet>()->coins.value(), 25);
}

TEST_F(Containers, AReloadEndsSceneModulesLastAndKeepsTheFirstCrossSceneOnes) {
    Open("\n  - {name: Seller, components: {Seller: }}");
    const Ref<Wallet> wallet = Modules::Get<Wallet>();
    const Ref<Radio> radio = Modules::Get<Radio>();
    const int saves = SavesStorage::Count();
    Journal::Take();

    // The new scene brings its own App, which has to give way to the one kept from before. That is
    // why "radio on" does not come again and Modules is the only root left after a step.
    Open("");
    Step();
    // The old Seller still reads its wallet while leaving, and only then does the new Till read
    // the saved 15 from a new wallet.
    EXPECT_THAT(Journal::Take(), ElementsAre("leaves 15", "till holds 15"));
    EXPECT_FALSE(wallet);
    EXPECT_EQ(&CrossSceneContainer::instance()->GetModule<Radio>(), radio.get());
    EXPECT_THAT(scene().roots(), SizeIs(1));
    // Replacing the wallet must not leave one more entry in the save storage.
    EXPECT_EQ(SavesStorage::Count(), saves);

    LoadScene("children: []");
    // With no container in the scene the lookup gives an empty reference, whereas GetModule below
    // throws for a key it does not have.
    EXPECT_FALSE(Modules::Get<Wallet>());
    EXPECT_THROW(CrossSceneContainer::instance()->GetModule<Bell>(), std::out_of_range);
}

TEST_F(Containers, MembersAreFilledByTheirExactTypeCrossSceneFirst) {
    Open(R"(
  - {name: Clerk, active: false, components: {Clerk: }}
  - {name: Portable, components: {Radio: }})");
    // Switched off, and bound all the same when the scene starts.
    const Clerk& clerk = Get<Clerk>("Clerk");
    EXPECT_TRUE(clerk.wallet);
    EXPECT_TRUE(clerk.bell);
    EXPECT_FALSE(clerk.bellByClass);
    // App and Portable both carry a Radio; the cross-scene one wins.
    EXPECT_EQ(clerk.radio.get(), &Get<Radio>("App"));
    EXPECT_EQ(clerk.radio->bell, clerk.bell);
    EXPECT_EQ(Modules::Get<ITill>().As<Till>(), Modules::Get<Till>());

    Clerk& newcomer = At("Portable").AddComponent<Clerk>();
    // Binding a single late component reaches the cross-scene modules only, so the wallet stays
    // empty.
    Modules::Bind(newcomer);
    EXPECT_TRUE(newcomer.bell);
    EXPECT_FALSE(newcomer.wallet);
}

TEST_F(Containers, LocalAndGroupModulesServeOnlyTheirOwnHierarchy) {
    Open(R"(
  - name: Stall
    components: {Clerk: , Stall: , GroupModulesContainer: }
    children:
      - {name: Left, components: {Clerk: , Counter: , LocalModulesContainer: }}
      - {name: Right, components: {Clerk: , Counter: , LocalModulesContainer: }})");
    for (const char* side : {"Stall/Left", "Stall/Right"}) {
        EXPECT_EQ(Get<Clerk>(side).counter.get(), &Get<Counter>(side));
        EXPECT_EQ(Get<Clerk>(side).stall.get(), &Get<Stall>("Stall"));
        EXPECT_TRUE(Get<Clerk>(side).wallet);
    }
    // Stands above the two local containers, so neither of them serves it.
    EXPECT_FALSE(Get<Clerk>("Stall").counter);
    // A group's modules are not offered through the general lookup.
    EXPECT_FALSE(Modules::Get<Stall>());

    auto& group = Get<GroupModulesContainer>("Stall");
    Ref<Counter> counter;
    // TryGetModule reports only what the group already knows. GetModule searches the hierarchy
    // below, finds the Left counter first and remembers it, so the same question succeeds
    // afterwards.
    EXPECT_FALSE(group.TryGetModule(counter));
    EXPECT_EQ(group.GetModule<Counter>().get(), &Get<Counter>("Stall/Left"));
    EXPECT_TRUE(group.TryGetModule(counter));
}

TEST_F(Containers, TwoModulesOfOneClassStopTheStartUp) {
    // The second Door is switched off and still counts as a duplicate.
    Open(R"(
  - {name: Front, components: {Door: , Clerk: , Opener: }}
  - {name: Back, active: false, components: {Door: }})");
    EXPECT_THAT(TakeReports(),
                ElementsAre(AllOf(HasSubstr("An item with the same key has already been added. Key: core::"),
                                  HasSubstr("::Door"))));
    // Start-up ends at the duplicate: there is no scene container, the Clerk lacks even the
    // cross-scene bell, and the Opener stays silent. The Radio wakes regardless.
    EXPECT_FALSE(SceneModulesContainer::instance());
    EXPECT_FALSE(Get<Clerk>("Front").bell);
    EXPECT_THAT(Journal::Take(), ElementsAre("radio on"));
}

TEST_F(Containers, ALaterObjectIsWiredAsFarAsItIsSwitchedOn) {
    Open("\n  - {name: Popup, active: false, components: {Door: }}");
    SceneObject& row = Spawn(R"(
name: Row
components: {Opener: }
children:
  - {name: Shown, components: {Clerk: , Door: , Opener: }}
  - {name: Hidden, active: false, components: {Clerk: , Door: }}
)");
    row.SetParent(&At("Popup"));
    Journal::Take();

    Modules::Initialize(row);
    // Only initializers on the given object itself run; Shown has an Opener too, but its name is
    // not written.
    EXPECT_THAT(Journal::Take(), ElementsAre("Row"));
    // Popup is switched off, yet Shown is bound, because only switches from the row downwards
    // count.
    EXPECT_TRUE(Get<Clerk>("Popup/Row/Shown").wallet);
    EXPECT_TRUE(Get<Clerk>("Popup/Row/Shown").bell);
    EXPECT_FALSE(Get<Clerk>("Popup/Row/Hidden").bell);
    // The newly wired Door takes the place of the one Popup registered when the scene was loaded.
    EXPECT_EQ(Modules::Get<Door>().get(), &Get<Door>("Popup/Row/Shown"));

    // Switched off itself, it has only its initializers run.
    SceneObject& off = Spawn("{name: Off, active: false, components: {Clerk: , Door: , Opener: }}");
    // Neither its members are filled nor its Door registered, so the Door from Shown stays in
    // place.
    Modules::Initialize(off);
    EXPECT_THAT(Journal::Take(), ElementsAre("Off"));
    EXPECT_FALSE(Get<Clerk>("Off").wallet);
    EXPECT_FALSE(Get<Clerk>("Off").bell);
    EXPECT_EQ(Modules::Get<Door>().get(), &Get<Door>("Popup/Row/Shown"));
}

TEST_F(Containers, AnUndeclaredFieldOrSetterIsBoundByItsExactType) {
    // Declares no bindings of its own; the infos passed in below name the field and the setters
    // instead.
    struct Porter : Object {
        void SetRadio(Radio& radio) { Journal::Write("tunes " + radio.sceneObject().name()); }
        void SetBell(Bell&) { Journal::Write("rings"); }

        Ref<IBell> bell;
    } porter;
    Open("");
    Journal::Take();

    Modules::BindFields({{porter, FieldBindInfo(porter.bell)},
                         {porter, PropertyBindInfo<&Porter::SetRadio>(porter)},
                         {porter, PropertyBindInfo<&Porter::SetBell>(porter)}});
    EXPECT_TRUE(porter.bell);
    // SetBell is not called, because no module is registered under the class Bell.
    EXPECT_THAT(Journal::Take(), ElementsAre("tunes App"));
}

TEST_F(Containers, AUserTakesOnlyTheModuleAndContainerOfItsType) {
    Open("");
    IModuleUser<Wallet> payer;
    payer.SetModule(Modules::Get<Wallet>());
    // The wallet handed to SetModule is kept in this member.
    EXPECT_TRUE(payer.upgradeManager);

    IModulesUser<ILocalModule> local;
    local.SetContainer(SceneModulesContainer::instance());
    // The container holds scene modules, which is not the kind this user asks for, so it is
    // ignored.
    EXPECT_FALSE(local.modules);
}

}  // namespace
}  // namespace core
