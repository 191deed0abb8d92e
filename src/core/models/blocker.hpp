#pragma once

#include <memory>
#include <vector>

#include "core/signals/signal.hpp"

namespace core {

template <class T>
class BuffModule;

/// Holds something back while any sender asks it to: a popup's hiding, the HUD, the level start.
class Blocker {
public:
    Blocker();
    /// Each callback runs just before the matching signal.
    Blocker(engine::Action onBlockCallback, engine::Action onUnblockCallback);
    ~Blocker();

    /// A sender counts once, however often it is added.
    void Add(engine::Sender sender);
    void Remove(engine::Sender sender);
    void ClearAll();
    /// Forgets every sender and listener, and tells nobody.
    void Dispose();

    bool isBlocked() const { return !_blockObjects.empty(); }
    int blockersCount() const { return static_cast<int>(_blockObjects.size()); }
    const std::vector<engine::Sender>& blockObjects() const { return _blockObjects; }

    /// Blocks for a while: a buff's value holds the blocker until the buff ends.
    BuffModule<engine::Sender>& buffModule();

    TheSignal<> onBlock;
    TheSignal<> onUnblock;

private:
    void Unblock();

    std::vector<engine::Sender> _blockObjects;
    std::unique_ptr<BuffModule<engine::Sender>> _buffModule;
    engine::Action _onBlockCallback;
    engine::Action _onUnblockCallback;
};

}  // namespace core
