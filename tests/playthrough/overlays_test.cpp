/*
 * Plays until both kinds of follower have been on the canvas beside both kinds of popup, and
 * checks each time that the last follower in the element list comes before the first popup that is
 * not hidden. Comparing these two indices covers every pair at once. Moments with no follower or
 * no such popup are passed over.
 */
#include <algorithm>
#include <optional>
#include <set>

#include "core/modules/modules.hpp"
#include "engine/ui/canvas_system.hpp"
#include "game/orders/order_view.hpp"
#include "kit/hud/icon_label_data_panel.hpp"
#include "kit/popups/popup_storage.hpp"
#include "playthrough/playthrough_test.hpp"

namespace {

using engine::CanvasElement;
using kit::BasePopup;

/// What the world carries about: a sale's floating message, or a customer's order.
enum Follower { Message, Order };

std::optional<Follower> FollowerOf(const CanvasElement& element) {
    if (element.FindAbove<kit::IconLabelDataPanel>()) return Message;
    if (element.FindAbove<game::OrderView>()) return Order;
    return std::nullopt;
}

TEST_F(PlaythroughTest, WhatFollowsTheWorldIsDrawnUnderEveryPopup) {
    Start();
    // Each kind of follower has been seen beside a stand's popup and beside a screen's.
    std::set<std::pair<Follower, bool>> seen;
    PlayUntil([&] {
        const auto& standsPopups = core::Modules::Get<kit::PopupStorage>()->worldPopups();
        const auto entries = engine::canvasSystem().ListElements();
        std::set<Follower> followers;
        std::set<bool> popups;
        std::optional<std::size_t> lastFollower, firstPopup;
        for (std::size_t index = 0; index < entries.size(); ++index) {
            const CanvasElement& element = *entries[index].element;
            if (const auto follower = FollowerOf(element)) {
                followers.insert(*follower);
                // Overwritten at each follower, so the last one stays, while firstPopup is set
                // just once.
                lastFollower = index;
            } else if (const auto popup = element.FindAbove<BasePopup>(); popup && !popup->isHidden()) {
                // True for a popup that the storage lists among its world popups, false for any
                // other.
                popups.insert(std::ranges::find(standsPopups, popup) != standsPopups.end());
                if (!firstPopup) firstPopup = index;
            }
        }
        if (!lastFollower || !firstPopup) return false;
        EXPECT_LT(*lastFollower, *firstPopup)
            << entries[*lastFollower].element->label() << " over " << entries[*firstPopup].element->label();
        for (const Follower follower : followers)
            for (const bool onAStand : popups) seen.emplace(follower, onAStand);
        // Two followers times two kinds of popup make 4 pairs. A message and an order beside a
        // stand's popup alone add two of them.
        return testing::Test::HasFailure() || seen.size() == 4;
    });
}

}  // namespace
