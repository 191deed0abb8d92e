#pragma once

#include "core/models/completable.hpp"
#include "game/painting/image_segment.hpp"
#include "game/prelude.hpp"

namespace game {

class ItemConfig;

/// What one customer wants, and the pixels that it will paint.
class OrderModel : public ICompletable {
public:
    OrderModel(const ItemConfig& config, ImageSegment segment, int amount);

    /// Items still missing.
    int amount() const { return _amount; }
    int completedAmount() const { return startAmount - _amount; }
    /// In segments of the picture.
    int totalAmount() const;
    bool completed() const override { return _completed; }

    /// Counts one delivered item.
    void Add();

    const Ref<const ItemConfig> config;
    const ImageSegment segment;
    const int startAmount;
    TheSignal<> onChange;

private:
    int _amount;
    bool _completed = false;
};

}  // namespace game
