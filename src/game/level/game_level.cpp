#include "game/level/game_level.hpp"

#include "core/saves/save_paths.hpp"
#include "engine/runtime/application.hpp"
#include "game/containers/world.hpp"
#include "game/level/level_config.hpp"
#include "game/painting/level_image_config.hpp"
#include "game/upgrades/level_upgrade.hpp"
#include "kit/currencies/currency_model.hpp"

namespace game {

void GameLevel::Describe(Class<GameLevel>& type) {
    type.Field("_config", &GameLevel::_config).Required();
    type.Bind(&GameLevel::currencyModel);
    type.Bind(&GameLevel::world);
}

const std::string& GameLevel::id() const {
    return _config->id;
}

const std::string& GameLevel::leveName() const {
    return _config->name;
}

const LevelImageConfig& GameLevel::image() const {
    return *_config->image;
}

std::vector<Ref<LevelUpgrade>> GameLevel::upgrades() const {
    return _config->upgrades->upgrades();
}

std::string GameLevel::GetFile(const std::string& fileName) const {
    return SavePaths::GetLevelFile(id(), fileName);
}

TheSaveProperty<bool>& GameLevel::firstLaunch() const {
    if (!_firstLaunch) _firstLaunch.emplace("FirstLaunch", SavePaths::GetLevelDefaultFile(id()), false);
    return *_firstLaunch;
}

void GameLevel::Complete() {
    _completed = true;
    onComplete.Dispatch();
}

void GameLevel::Created() {
    application().targetFrameRate = 60;
    application().keepScreenAwake = true;
    if (firstLaunch().value()) return;

    // The money first: a kill between the two stores must not leave the level without it.
    _isFirstLaunch = true;
    currencyModel->SetNewAmount(_config->startAmount);
    firstLaunch().SetValue(true);
}

void GameLevel::Starting() {
    // A kill between paying for the first producer and owning it would leave no way to earn.
    if (world->producers().empty() && currencyModel->amount() < _config->startAmount)
        currencyModel->SetNewAmount(_config->startAmount);
}

}  // namespace game
