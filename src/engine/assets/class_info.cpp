/*
 * Applies to live objects what classes declare in their `ClassInfo`: sets fields from scene data,
 * copies them, runs checks, collects members that want a module and finds actions by name. A
 * description points to those of its bases, so the operations walk these too, converting the
 * object's address at each step because a base may lie elsewhere in the object. `ClassRegistry`
 * finds descriptions by name and does not own them.
 */
#include "engine/assets/class_info.hpp"

#include <fmt/format.h>

#include "engine/scene/component.hpp"

namespace engine {
namespace {

/// Visits a class and then its bases, each with `object` as a pointer to that class.
template <class Visit>
void ForEachClass(const ClassInfo& type, void* object, const Visit& visit) {
    visit(type, object);
    for (const auto& base : type.bases) ForEachClass(*base.type, base.upcast(object), visit);
}

void ReadField(const FieldInfo& field, const Data& data, void* object) {
    // The range tests the worked-out number: with `rows` at 4, `$rows * 2` is tested as 8. A value
    // that is no scalar goes on to the reader untested.
    if (field.range && data.isScalar()) {
        const auto [lowest, highest] = *field.range;
        const std::string why = field.rangeReason.empty() ? "" : ": " + field.rangeReason;
        if (data.number() < lowest) data.Fail(fmt::format("must be at least {}{}", lowest, why));
        if (data.number() > highest) data.Fail(fmt::format("must be at most {}{}", highest, why));
    }
    Located(data, [&] {
        field.reader ? field.reader(data, object) : field.read(data, field.member.AddressIn(object));
    });
}

// The last layer that has the field decides, as it does in reading: `size: 3` followed by `size:
// ~` is refused. There must be at least one layer, since a missing field is reported at the last.
void CheckGiven(const FieldInfo& field, std::span<const Data> layers) {
    for (const Data& layer : layers | std::views::reverse) {
        const auto value = layer.Find(field.name);
        if (!value) continue;
        if (value->isNull() || (value->isList() && value->items().empty())) value->Fail("must not be empty");
        return;
    }
    layers.back().Fail(field.name + " is required");
}

}  // namespace

void ClassInfo::Read(std::span<const Data> layers, void* object) const {
    for (const Data& layer : layers) {
        for (const Data& entry : layer.entries()) {
            // These keys need no field, and counting them as known also keeps them from a field of
            // the same name.
            bool known = (isComponent && entry.key() == "enabled") || (isAsset && entry.key() == "class");
            ForEachClass(*this, object, [&](const ClassInfo& part, void* address) {
                for (const FieldInfo& field : part.fields) {
                    // The first match wins, so a field of the class hides one of that name in a
                    // base.
                    if (known || field.name != entry.key()) continue;
                    known = true;
                    ReadField(field, entry, address);
                }
            });
            if (!known) entry.Fail(name + " has no such field");
        }
    }

    ForEachClass(*this, object, [&](const ClassInfo& part, void*) {
        for (const FieldInfo& field : part.fields)
            if (field.required) CheckGiven(field, layers);
    });
}

void ClassInfo::Copy(const void* from, void* to, const Cloner& cloner) const {
    auto* source = const_cast<void*>(from);  // only to find members in
    // Recurses by itself because two objects must be converted to the base in step, which
    // `ForEachClass` cannot do.
    for (const Base& base : bases) base.type->Copy(base.upcast(source), base.upcast(to), cloner);
    for (const FieldInfo& field : fields)
        if (field.copy) field.copy(field.member.AddressIn(source), field.member.AddressIn(to), cloner);
}

void ClassInfo::Check(void* object) const {
    ForEachClass(*this, object, [](const ClassInfo& part, void* address) {
        if (part.check) part.check(address);
    });
}

std::vector<BoundMember> ClassInfo::BoundMembers(void* object) const {
    std::vector<BoundMember> members;
    ForEachClass(*this, object, [&](const ClassInfo& part, void* address) {
        for (const Binding& binding : part.bindings)
            members.push_back({binding.type, binding.member.AddressIn(address), binding.assign});
    });
    return members;
}

// The class's own action hides a base's. The result holds the object's address and a reference
// into this `ClassInfo`, so both must outlive it.
Action ClassInfo::FindAction(void* object, const std::string& action) const {
    Action found;
    ForEachClass(*this, object, [&](const ClassInfo& part, void* address) {
        if (!found && part.actions.contains(action))
            found = [&call = part.actions.at(action), address] { call(address); };
    });
    return found;
}

void ClassRegistry::Add(const ClassInfo& type) {
    // `emplace` keeps an existing entry, so adding the same description again changes nothing and
    // only a different one of that name throws.
    if (_classes.emplace(type.name, &type).first->second != &type)
        throw std::logic_error("two classes are called " + type.name);
}

const ClassInfo* ClassRegistry::Find(std::string_view name) const {
    const auto found = _classes.find(name);
    return found != _classes.end() ? found->second : nullptr;
}

Component* FindComponent(const SceneObject& object, std::string_view className) {
    for (Component& component : object.components())
        if (component.classInfo().name == className) return &component;
    return nullptr;
}

}  // namespace engine
