/*
 * Keeps the account of one level. Sales, purchases and milestones come in as events, while Advance
 * samples once a frame what has no event, such as the longest wait. Both write to the same
 * LevelRecord, which Summary and Diary turn into text. Times are seconds of play, and the clock
 * stops when the level is completed.
 */
#include "bot/level_record.hpp"

#include "bot/sight.hpp"
#include "core/extensions/text_formatter.hpp"
#include "engine/ui/canvas_group.hpp"
#include "game/boosters/speed_booster.hpp"
#include "game/buy_objects/buy_zone.hpp"
#include "game/containers/world.hpp"
#include "game/level/game_level.hpp"
#include "game/producers/milestones.hpp"
#include "game/producers/producers_upgrade_point.hpp"
#include "game/renovate/scene_renovation.hpp"
#include "game/upgrades/level_upgrade.hpp"
#include "game/upgrades/level_upgrade_popup.hpp"
#include "game/upgrades/level_upgrade_view.hpp"
#include "kit/currencies/currency_model.hpp"
#include "kit/tutorial_mask/tutorial_mask.hpp"

namespace bot {

using namespace game;

namespace {

std::string MinutesAndSeconds(float seconds) {
    // The fraction is dropped: 125.9 seconds become "2:05".
    const int whole = static_cast<int>(seconds);
    return fmt::format("{}:{:02}", whole / 60, whole % 60);
}

std::string BoostPrices(const std::vector<float>& seconds) {
    // minmax must not be given an empty range.
    if (seconds.empty()) return "nothing yet";
    const auto [lowest, highest] = std::ranges::minmax(seconds);
    return fmt::format("from {:.1f} s to {:.1f} s", lowest, highest);
}

}  // namespace

int LevelRecord::Count(Goods kind) const {
    return static_cast<int>(std::ranges::count(purchases, kind, &Purchase::kind));
}

std::string LevelRecord::Summary() const {
    // Before any sale the first one reads as 0.0 s. The line on the tutorial is left out if no
    // hint was seen.
    return fmt::format(
        "{} {} {}\n"
        "  {} sales, the first after {:.1f} s, the best {}; {:.0f}% painted in the first minute\n"
        "  bought: zones {} ({} left), upgrades {} ({} left), station levels {}, renovations {}, boosts {}\n"
        "  {} milestones; at most {:.0f} s without a purchase\n"
        "  a boost cost {} of what the shop earned in the minute after it\n"
        "{}",
        id, completed ? "finished in" : "played for", MinutesAndSeconds(seconds), sales,
        firstSale.value_or(0), TextFormatter::ResourceCountIdleFormat(bestSale), paintedInAMinute * 100,
        Count(Goods::Zone), zonesLeft, Count(Goods::Upgrade), upgradesLeft, Count(Goods::StationLevel),
        Count(Goods::Renovation), Count(Goods::Boost), milestones, longestWait, BoostPrices(boostPrices),
        longestSilence ? fmt::format("  the tutorial was at most {:.0f} s without a hint\n", *longestSilence)
                       : "");
}

std::string LevelRecord::Diary() const {
    std::string text;
    for (const Purchase& purchase : purchases)
        text += fmt::format("  {:>5} {:3.0f}% {:>7}  {}\n", MinutesAndSeconds(purchase.time),
                            purchase.painted * 100, TextFormatter::ResourceCountIdleFormat(purchase.price),
                            purchase.name);
    return text;
}

Recorder::Recorder(const Stage& stage, LevelRecord& record) : _stage(stage), _record(record) {
    record.id = stage.level->id();
    stage.wallet->earned.On(this, &Recorder::OnSale);
    // Purchase events below carry no price, so they use the last amount that the wallet reported.
    // This relies on the wallet reporting before the purchase does.
    stage.wallet->used.On(this, [this](float amount) { _paid = amount; });
    for (const auto& zone : stage.zones)
        zone->onComplete.On(this, [this, zone] { OnPurchase(Goods::Zone, zone->config().name, _paid); });
    for (const auto& station : stage.world->points())
        station->onLevelUp.On(this, [this, station](int level) {
            // The event counts levels from 0, the record from 1.
            OnPurchase(Goods::StationLevel, fmt::format("{} level {}", station->id(), level + 1), _paid);
        });
    stage.shop->onUpgrade.On(
        this, [this](LevelUpgradeView& row) { OnPurchase(Goods::Upgrade, row.upgrade().id, _paid); });
    stage.renovation->onRenovate.On(this, [this] { OnPurchase(Goods::Renovation, "renovation", 0); });
    stage.booster->onBoostStart.On(this, [this] { OnPurchase(Goods::Boost, "boost", _paid); });
    for (const auto& milestone : FindAll<ProducerMilestone>())
        milestone->onComplete.On(this, [this] { ++_record.milestones; });
}

void Recorder::Advance(float seconds) {
    _record.completed = _stage.level->completed();
    // Has to run before the return below, so that offers still open when the level ends are
    // dropped.
    WatchBooster();
    if (_record.completed) return;
    _record.seconds += seconds;
    WatchTutorial();
    // Overwritten through the whole first minute, so the value at its end remains, or the last one
    // of a shorter level.
    if (_record.seconds <= 60) _record.paintedInAMinute = _stage.paintedShare();
    _record.zonesLeft = static_cast<int>(std::ranges::count(_stage.zones, false, &BuyZone::completed));
    _record.upgradesLeft =
        static_cast<int>(std::ranges::count(_stage.shop->views(), false, &LevelUpgradeView::isBought));
    const bool soldOut = _record.zonesLeft + _record.upgradesLeft == 0 &&
                         std::ranges::all_of(_stage.world->points(), &ProducersUpgradePoint::IsFullUpgraded);
    // With nothing left to buy, time without a purchase is no longer a wait.
    if (!soldOut) _record.longestWait = std::max(_record.longestWait, _record.seconds - _lastPurchase);
}

void Recorder::WatchTutorial() {
    if (!_stage.lesson()) return;
    const UiMask& mask = *_stage.mask;
    // Silence is counted only from the first hint on, which sets it to 0. With the last hint at 40
    // s and the clock at 65 s it is 25 s.
    if (mask.isWorking() && mask.canvasGroup().alpha() > 0) {
        _hintedAt = _record.seconds;
        _record.longestSilence = std::max(_record.longestSilence.value_or(0), 0.0f);
    }
    if (_record.longestSilence)
        _record.longestSilence = std::max(*_record.longestSilence, _record.seconds - _hintedAt);
}

void Recorder::WatchBooster() {
    const SpeedBooster& booster = *_stage.booster;
    // A price of 0 stands for no offer.
    const float price = booster.isWorking() && !booster.isBoosted() ? booster.GetPrice() : 0;
    // An offer is noted when its price appears or changes, not in every frame that it stays up.
    if (price > 0 && price != _boostPrice && !_record.completed)
        _boostOffers.push_back({price, _record.seconds});
    _boostPrice = price;

    // As the last pixels are handed out the shop winds down, so a minute that the end cuts short says little.
    std::erase_if(_boostOffers, [&](const BoostOffer& offer) {
        if (_record.seconds - offer.since < 60) return _record.completed;
        // The price in seconds of income: a boost for 50, with 200 earned in the minute after the
        // offer, cost 50 * 60 / 200 = 15 s.
        _record.boostPrices.push_back(offer.price * 60 / offer.earned);
        return true;
    });
}

void Recorder::OnSale(float amount) {
    if (_record.sales++ == 0) _record.firstSale = _record.seconds;
    _record.bestSale = std::max(_record.bestSale, amount);
    // Offers can overlap, and a sale counts towards each minute that is still running.
    for (BoostOffer& offer : _boostOffers) offer.earned += amount;
}

void Recorder::OnPurchase(Goods kind, std::string name, float price) {
    _record.purchases.push_back({_record.seconds, kind, std::move(name), price, _stage.paintedShare()});
    // A boost does not end a wait, since it brings the level no further towards being sold out.
    if (kind != Goods::Boost) _lastPurchase = _record.seconds;
}

}  // namespace bot
