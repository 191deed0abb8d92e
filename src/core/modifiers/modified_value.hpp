#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/extensions/s_tuple.hpp"
#include "core/modifiers/limit_module.hpp"
#include "core/modifiers/value_modifier.hpp"

namespace core {

template <class T>
class BuffModule;

/// An int or float that upgrades and boosts change by adding modifiers:
/// ((start + adds - subs) * multipliers) / divisors, then limited. As a field, a number is its start value.
template <class T>
class ModifiedValue {
public:
    struct SenderData {
        Sender sender;
        std::string id = "default";
    };
    using Entry = STuple<SenderData, SharedModifier<T>>;

    static void Describe(Class<ModifiedValue>& type);
    void Read(const Data& data);

    ModifiedValue();
    explicit ModifiedValue(T startValue);
    ~ModifiedValue();

    T Value() const { return Calculate(StartValue); }
    /// What any start value comes to under these modifiers and the limit.
    T Calculate(T startValue) const;

    T startValue() const { return StartValue; }
    /// Tells nobody.
    void SetStartValue(T startValue) { StartValue = startValue; }

    /// Replaces what `sender` added before, unless `removeExistedModifier` is off: then they stack.
    void AddModifier(Sender sender, SharedModifier<T> modifier, std::string id = "null",
                     bool removeExistedModifier = true);
    /// Adds a copy: `speed.AddModifier(this, FloatModifier(2, NumericAction::Multiply))`.
    template <std::derived_from<ValueModifier<T>> Modifier>
    void AddModifier(Sender sender, const Modifier& modifier, std::string id = "null",
                     bool removeExistedModifier = true) {
        AddModifier(sender, std::make_shared<Modifier>(modifier), std::move(id), removeExistedModifier);
    }
    /// Adds each of the other's with replacement, so only the last of each sender stays.
    void AddModifiers(const ModifiedValue& other);

    // By sender, by that very modifier, or by id. Each dispatches `onChange`, also when nothing matched.
    void RemoveModifier(Sender sender);
    template <std::derived_from<ValueModifier<T>> Modifier>
    void RemoveModifier(const std::shared_ptr<Modifier>& modifier) {
        RemoveWhere([held = modifier.get()](const Entry& entry) { return entry.Value2.get() == held; });
        onChange.Dispatch();
    }
    void RemoveModifier(const std::string& id);
    void RemoveModifier(const char* id) { RemoveModifier(std::string(id)); }
    /// Without `onRemoveModifier`.
    void ClearModifiers();

    bool Modified() const { return !_modifiers.empty(); }
    /// In the order in which they were added.
    const std::vector<Entry>& modifiers() const { return _modifiers; }
    std::vector<SharedModifier<T>> GetModifiers(std::string_view id) const;
    std::vector<SharedModifier<T>> GetAllModifiers() const;

    /// Modifiers that remove themselves after a while.
    BuffModule<SharedModifier<T>>& buffModule();
    /// Stops the buffs; their modifiers stay.
    void Dispose();

    LimitModule<T> limitModule;
    TheSignal<> onChange;
    TheSignal<SharedModifier<T>> onAddModifier;
    TheSignal<SharedModifier<T>> onRemoveModifier;

private:
    void RemoveWhere(const std::function<bool(const Entry&)>& matches);
    void RemoveFrom(Sender sender);

    T StartValue{};
    std::vector<Entry> _modifiers;
    std::unique_ptr<BuffModule<SharedModifier<T>>> _buffModule;
};

extern template class ModifiedValue<int>;
extern template class ModifiedValue<float>;

}  // namespace core
