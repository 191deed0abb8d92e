#pragma once

#include <optional>

#include "core/models/completable.hpp"
#include "core/saves/save_property.hpp"
#include "game/prelude.hpp"

namespace kit {
class SoftCurrencyModel;
}  // namespace kit

namespace game {

class LevelConfig;
class LevelImageConfig;
class LevelUpgrade;
class World;

/// The level being played, on the root of its template.
class GameLevel : public Component, public ISceneModule, public ICompletable {
public:
    static void Describe(Class<GameLevel>& type);

    const LevelConfig& config() const { return *_config; }
    const std::string& id() const;
    const std::string& leveName() const;
    const LevelImageConfig& image() const;
    std::vector<Ref<LevelUpgrade>> upgrades() const;
    /// The path of one of this level's save files.
    std::string GetFile(const std::string& fileName) const;

    /// True once the level has been launched, despite its name.
    TheSaveProperty<bool>& firstLaunch() const;
    bool isFirstLaunch() const { return _isFirstLaunch || !firstLaunch().value(); }

    bool completed() const override { return _completed; }
    void Complete();

    Ref<SoftCurrencyModel> currencyModel;
    Ref<World> world;

private:
    void Created() override;
    void Starting() override;

    Ref<LevelConfig> _config;
    mutable std::optional<TheSaveProperty<bool>> _firstLaunch;
    bool _isFirstLaunch = false;
    bool _completed = false;
};

}  // namespace game
