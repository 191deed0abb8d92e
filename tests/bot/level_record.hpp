#pragma once

#include <optional>
#include <string>
#include <vector>

#include "bot/stage.hpp"

namespace bot {

struct Purchase {
    float time;
    Goods kind;
    std::string name;
    float price;
    /// How much of the picture was painted by then, from 0 to 1.
    float painted;

    bool operator==(const Purchase&) const = default;
};

/// What happened in one level while the bot played it. Times are game seconds since the loading screen
/// lifted.
struct LevelRecord {
    int Count(Goods kind) const;
    /// The figures that the game is balanced by, on a few lines.
    std::string Summary() const;
    /// A line for each purchase.
    std::string Diary() const;

    bool operator==(const LevelRecord&) const = default;

    std::string id;
    /// Until the picture was complete, or so far.
    float seconds = 0;
    bool completed = false;

    std::optional<float> firstSale;
    int sales = 0;
    float bestSale = 0;
    float paintedInAMinute = 0;
    int milestones = 0;
    std::vector<Purchase> purchases;
    /// The longest time without a purchase while the level had any left. Boosts do not count.
    float longestWait = 0;
    /// The longest time, from the tutorial's first hint to its end, with no hint on the screen. None without
    /// a tutorial.
    std::optional<float> longestSilence;
    int zonesLeft = 0;
    int upgradesLeft = 0;
    /// What each offer of a boost cost, in seconds of what the shop earned in the minute after it. Offers
    /// that the end of the level cut short are left out.
    std::vector<float> boostPrices;
};

/// Keeps the record of a running level, from the game's own signals.
class Recorder : public engine::Object {
public:
    Recorder(const Stage& stage, LevelRecord& record);

    /// After each frame of play.
    void Advance(float seconds);

private:
    /// A boost on offer, and what the shop has earned since.
    struct BoostOffer {
        float price;
        float since;
        float earned = 0;
    };

    void WatchTutorial();
    void WatchBooster();
    void OnSale(float amount);
    void OnPurchase(Goods kind, std::string name, float price);

    const Stage& _stage;
    LevelRecord& _record;
    float _lastPurchase = 0;
    /// What the wallet last paid.
    float _paid = 0;
    /// When the tutorial's last hint was seen.
    float _hintedAt = 0;
    /// Those still in their first minute.
    std::vector<BoostOffer> _boostOffers;
    /// The price on offer; 0 while there is none.
    float _boostPrice = 0;
};

}  // namespace bot
