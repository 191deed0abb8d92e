/*
 * Keeps a list of distinct senders and reports its edges: the first one in fires the block
 * callback and signal, the last one out fires the unblock pair. Timed blocks take the same path,
 * since the buff module's hooks call `Add` and `Remove`.
 */
#include "core/models/blocker.hpp"

#include <algorithm>

#include "core/modifiers/buff_module.hpp"

namespace core {

using engine::Sender;

Blocker::Blocker() = default;

Blocker::Blocker(engine::Action onBlockCallback, engine::Action onUnblockCallback)
    : _onBlockCallback(std::move(onBlockCallback)), _onUnblockCallback(std::move(onUnblockCallback)) {}

// Defined here because `unique_ptr` needs the complete `BuffModule` to delete it, and the header
// only declares that type.
Blocker::~Blocker() = default;

void Blocker::Add(Sender sender) {
    if (std::ranges::find(_blockObjects, sender) != _blockObjects.end()) return;
    _blockObjects.push_back(sender);
    // The sender is already listed, so handlers see `isBlocked()` as true. A second sender makes
    // the count 2 and stays silent.
    if (blockersCount() > 1) return;
    _onBlockCallback();
    onBlock.Dispatch();
}

void Blocker::Remove(Sender sender) {
    if (std::erase(_blockObjects, sender) > 0 && !isBlocked()) Unblock();
}

void Blocker::ClearAll() {
    if (isBlocked()) Unblock();
    _blockObjects.clear();
}

void Blocker::Dispose() {
    _onBlockCallback = nullptr;
    _onUnblockCallback = nullptr;
    _blockObjects.clear();
    if (_buffModule) _buffModule->Dispose();
    onBlock.OffAll();
    onUnblock.OffAll();
}

BuffModule<Sender>& Blocker::buffModule() {
    if (!_buffModule)
        _buffModule = std::make_unique<BuffModule<Sender>>([this](Sender, Sender holder) { Add(holder); },
                                                           [this](Sender, Sender holder) { Remove(holder); });
    return *_buffModule;
}

void Blocker::Unblock() {
    _onUnblockCallback();
    onUnblock.Dispatch();
}

}  // namespace core
