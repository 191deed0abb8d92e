/*
 * Keeps a signal's callbacks ordered by priority, and lets the list change while dispatches are
 * walking it. A walk reads the list in place, so whatever reorders, grows or shrinks it calls
 * `DetachFromWalks` first, which leaves the old array to the walk and gives the signal a copy.
 * `Relatives` looks up, through the hub, the signals that a dispatch goes on to.
 */
#include "core/signals/signal_base.hpp"

#include <algorithm>
#include <stdexcept>

#include "core/signals/signal_hub.hpp"

namespace core {
namespace {

bool RunsEarlier(const std::shared_ptr<Callback>& a, const std::shared_ptr<Callback>& b) {
    return a->priority > b->priority;
}

}  // namespace

ISignal::ISignal() = default;

ISignal::~ISignal() {
    Expire();
    DetachFromWalks();
    // A null `signal` keeps `~Walk` from writing to the destroyed object.
    for (Walk* walk = _walk; walk; walk = walk->outer) walk->signal = nullptr;
}

int ISignal::count() const {
    return static_cast<int>(std::ranges::count_if(_callbacks, std::not_fn(&Callback::isOrphaned)));
}

void ISignal::OffAll() {
    RemoveWhere([](const Callback&) { return true; });
}

void ISignal::Sort() {
    DetachFromWalks();
    std::ranges::stable_sort(_callbacks, RunsEarlier);
}

void ISignal::SetHub(SignalHub* hub) {
    if (_hub) throw std::logic_error("Hub can be set only once. From SignalHub.");
    _hub = hub;
}

std::string ISignal::hash() const {
    return engine::FullTypeName(typeid(*this));
}

ISignalCallback ISignal::Add(std::shared_ptr<Callback> callback) {
    if (callback->added) throw std::logic_error("Signal already contains this callback.");
    // A signal that is seldom dispatched must not pile up the handlers of unloaded scenes.
    if (_callbacks.size() == _callbacks.capacity()) RemoveWhere(&Callback::isOrphaned);

    DetachFromWalks();
    callback->signal = this;
    callback->added = true;
    // A callback added with nothing left to run must raise the flag, or `RemoveSpent` would return
    // early and leave it in the list.
    _hasSpent |= callback->countdown == 0;
    // `upper_bound` puts a newcomer behind its equals: among priorities 5, 3, 1 a new 3 lands just
    // before the 1.
    _callbacks.insert(std::ranges::upper_bound(_callbacks, callback, RunsEarlier), callback);
    return ISignalCallback(std::move(callback));
}

void ISignal::RemoveWhere(const std::function<bool(const Callback&)>& matches) {
    // Released last: what a lambda captured may come back to this signal, or own it.
    Callbacks removed;
    for (const auto& callback : _callbacks) {
        if (!matches(*callback)) continue;
        callback->added = false;
        removed.push_back(callback);
    }
    if (removed.empty()) return;
    DetachFromWalks();
    std::erase_if(_callbacks, [](const auto& callback) { return !callback->added; });
}

// Needs a hub, which `Dispatch` checks for before it calls this.
std::vector<engine::Ref<ISignal>> ISignal::Relatives() const {
    std::vector<engine::Ref<ISignal>> relatives;
    const auto reach = [&, name = hash()](const SignalHub& hub) {
        if (ISignal* relative = hub.GetReceiver(name)) relatives.emplace_back(relative);
    };
    if (dispatchToParent && _hub->parent()) reach(*_hub->parent());
    if (_hub->propagateToSubs)
        for (const auto& sub : _hub->subs()) reach(*sub);
    return relatives;
}

void ISignal::DetachFromWalks() {
    Walk* outermostReader = nullptr;
    // Nested dispatches may read the same array. The outermost of them ends last, so it alone
    // keeps the array, and the inner spans stay valid. A walk that was detached earlier no longer
    // matches `_callbacks` and is passed over.
    for (Walk* walk = _walk; walk; walk = walk->outer)
        if (!walk->snapshot.empty() && walk->snapshot.data() == _callbacks.data()) outermostReader = walk;
    if (!outermostReader) return;

    // Swapping leaves the walked elements where they are in memory.
    outermostReader->kept = _callbacks;
    outermostReader->kept.swap(_callbacks);
}

}  // namespace core
