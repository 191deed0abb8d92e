#pragma once

#include <source_location>

#include "engine/storage/serializer.hpp"
#include "game/characters/customers_manager.hpp"
#include "game/containers/world.hpp"
#include "game/income/income_manager.hpp"
#include "game/painting/target_image.hpp"
#include "game/producers/producers_upgrade_point.hpp"
#include "kit/currencies/currency_model.hpp"
#include "kit/kit_test.hpp"
#include "kit/popups/base_popup.hpp"

namespace game {

using testing::Contains;
using testing::Not;
using testing::SizeIs;

/// The small shop of tests/data/shop, with its apple station already bought and a picture of 4 x 4 pixels.
class ShopTest : public kit::KitTest {
protected:
    ShopTest();

    /// Kills the game and opens the shop from what was stored. No frame has run yet.
    void Open();

    // Each of these takes effect at the next `Open`.
    /// Replaces the first `from` in a file of the fixture that no letter, digit, point, dash or underscore
    /// lengthens at either end. Throws when there is none.
    void Edit(const std::string& path, const std::string& from, const std::string& to);
    void SwitchOn(const std::string& levelChild);
    /// Rows from the top, of r, g, b or . for a clear texel.
    void DrawPicture(const std::vector<std::string>& rows, const std::string& file = "picture.png");
    /// `file` is below "Saves/". Kills the game first.
    template <class T>
    void Store(const std::string& file, const std::string& key, T value) {
        KillAndRestart();
        Service<Serializer>().SaveToFile(key, "Saves/" + file, value);
    }

    /// The same, as the file's last good copy too.
    template <class T>
    void StoreGoodCopy(const std::string& file, const std::string& key, T value) {
        Store(file, key, value);
        Service<Serializer>().Sync();
    }
    void DeleteGoodCopies();

    template <class T = int>
    T Stored(const std::string& file, const std::string& key) const {
        return Service<Serializer>().LoadFromFile(key, "Saves/" + file, T());
    }
    std::vector<std::string> checkpoints() const;

    /// Runs frames until `condition` holds and returns the seconds that took. Throws after two minutes,
    /// naming the line that waits.
    float Until(const std::function<bool()>& condition,
                std::source_location where = std::source_location::current());
    /// Clicks a button wherever it is, if it is switched on and interactable.
    void Click(const SceneObject& button);
    void Click(std::string_view path) { Click(At(path)); }
    /// The switched-on objects below `path` that have a `T`.
    template <class T>
    std::vector<Ref<T>> Active(std::string_view path) const {
        return At(path).FindAllBelow<T>();
    }
    int boxes() const;
    void OpenBox();
    BasePopup& Popup(std::string_view path) const;
    /// Whether the view presenter there shows.
    bool Shows(std::string_view path) const;

    World& world() const { return *Modules::Get<World>(); }
    SoftCurrencyModel& wallet() const { return *Modules::Get<SoftCurrencyModel>(); }
    IncomeManager& income() const { return *Modules::Get<IncomeManager>(); }
    CustomersManager& customers() const { return *Modules::Get<CustomersManager>(); }
    TargetImage& picture() const { return *Modules::Get<TargetImage>(); }
    ProducersUpgradePoint& apples() const { return Get<ProducersUpgradePoint>("Level/Apples/Stand"); }
    float appleTime() const { return world().producersContainer.GetDuration(apples().itemConfig(), 2); }
    int painted() const;
};

}  // namespace game
