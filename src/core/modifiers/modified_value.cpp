/*
 * Computes a number from a start value and a list of modifiers, each held with its sender and id.
 * No result is cached: every read runs `Calculate`, and `onChange` carries no value, so listeners
 * have to read again. Removal by sender, id or modifier goes through `RemoveWhere`, which signals
 * each removed modifier, and the public method then dispatches `onChange`. Timed modifiers arrive
 * through the buff module's hooks and use the same add and remove.
 */
#include "core/modifiers/modified_value.hpp"

#include "core/modifiers/buff_module.hpp"

namespace core {

template <class T>
void ModifiedValue<T>::Describe(Class<ModifiedValue>& type) {
    type.Field("StartValue", &ModifiedValue::StartValue);
}

template <class T>
void ModifiedValue<T>::Read(const Data& data) {
    // A map is read through the described fields; anything else is taken as the start value
    // itself.
    data.isMap() ? ClassOf<ModifiedValue>().Read(data, this) : ReadValue(data, StartValue);
}

template <class T>
ModifiedValue<T>::ModifiedValue() = default;

template <class T>
ModifiedValue<T>::ModifiedValue(T startValue) : StartValue(startValue) {}

template <class T>
ModifiedValue<T>::~ModifiedValue() = default;

template <class T>
T ModifiedValue<T>::Calculate(T startValue) const {
    using enum NumericAction;
    T value = startValue;
    // One pass for each action puts sums before factors, whatever the order of adding. A start of
    // 10 with `Multiply` 2 added before `Add` 5 gives (10 + 5) * 2 = 30, not 25. An action absent
    // from this list would never be applied.
    for (const NumericAction action : {None, Add, Sub, Multiply, Divide})
        for (const auto& [source, modifier] : _modifiers)
            if (modifier->action() == action) value = modifier->ApplyModifier(value);
    return limitModule.Limit(value);
}

template <class T>
void ModifiedValue<T>::AddModifier(Sender sender, SharedModifier<T> modifier, std::string id,
                                   bool removeExistedModifier) {
    if (!modifier) throw std::invalid_argument("modifier is null");
    // Replacing signals `onRemoveModifier` for the old modifiers, but `onChange` waits until the
    // new one is in the list, so its listeners never read the value in between.
    if (removeExistedModifier) RemoveFrom(sender);
    _modifiers.push_back({{sender, std::move(id)}, modifier});
    onAddModifier.Dispatch(modifier);
    onChange.Dispatch();
}

template <class T>
void ModifiedValue<T>::AddModifiers(const ModifiedValue& other) {
    // Copied because `AddModifier` changes `_modifiers` and runs handlers; without the copy,
    // adding a value to itself would invalidate the loop.
    const std::vector<Entry> entries = other._modifiers;
    for (const auto& [source, modifier] : entries) AddModifier(source.sender, modifier, source.id);
}

template <class T>
void ModifiedValue<T>::RemoveModifier(Sender sender) {
    RemoveFrom(sender);
    onChange.Dispatch();
}

template <class T>
void ModifiedValue<T>::RemoveModifier(const std::string& id) {
    // The id is captured by value, since the caller may pass a reference to one held in the list,
    // which the erase would overwrite or destroy.
    RemoveWhere([id](const Entry& entry) { return entry.Value1.id == id; });
    onChange.Dispatch();
}

template <class T>
void ModifiedValue<T>::ClearModifiers() {
    _modifiers.clear();
    onChange.Dispatch();
}

template <class T>
std::vector<SharedModifier<T>> ModifiedValue<T>::GetModifiers(std::string_view id) const {
    std::vector<SharedModifier<T>> found;
    for (const auto& [source, modifier] : _modifiers)
        if (source.id == id) found.push_back(modifier);
    return found;
}

template <class T>
std::vector<SharedModifier<T>> ModifiedValue<T>::GetAllModifiers() const {
    const auto all = _modifiers | std::views::transform(&Entry::Value2);
    return {all.begin(), all.end()};
}

template <class T>
BuffModule<SharedModifier<T>>& ModifiedValue<T>::buffModule() {
    if (!_buffModule)
        _buffModule = std::make_unique<BuffModule<SharedModifier<T>>>(
            [this](Sender sender, SharedModifier<T> modifier) { AddModifier(sender, std::move(modifier)); },
            [this](Sender sender, const SharedModifier<T>&) { RemoveModifier(sender); });
    return *_buffModule;
}

template <class T>
void ModifiedValue<T>::Dispose() {
    if (_buffModule) _buffModule->Dispose();
}

template <class T>
void ModifiedValue<T>::RemoveWhere(const std::function<bool(const Entry&)>& matches) {
    // Searched anew each time, and counted first, because a handler may change the list.
    for (auto left = std::ranges::count_if(_modifiers, matches); left > 0; --left) {
        const auto entry = std::ranges::find_if(_modifiers, matches);
        // A handler may have removed the remaining matches already, so the count is only an upper
        // bound.
        if (entry == _modifiers.end()) return;
        // Holds the modifier past the erase, so that handlers receive it while the list no longer
        // contains it.
        const SharedModifier<T> modifier = entry->Value2;
        _modifiers.erase(entry);
        onRemoveModifier.Dispatch(modifier);
    }
}

template <class T>
void ModifiedValue<T>::RemoveFrom(Sender sender) {
    RemoveWhere([&](const Entry& entry) { return entry.Value1.sender == sender; });
}

// The member definitions live in this file, so another number type would need its own line here.
template class ModifiedValue<int>;
template class ModifiedValue<float>;

}  // namespace core
