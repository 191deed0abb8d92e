/*
 * Gives each Object a slot and a generation, which let a Handle tell whether its object still
 * lives without touching the object's memory. Construction takes a free slot, and expiry raises
 * the slot's generation and frees it for reuse. The rest turns type names into readable text for
 * reports.
 */
#include "engine/scene/object.hpp"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/runtime/memory_use.hpp"
#include "engine/scene/ref.hpp"

namespace engine {
namespace {

// Slot 0 has generation 1 while an unset Handle has 0, so an unset one reads as dead without a
// special case.
constexpr std::uint32_t nullGeneration = 1;

struct Slots {
    std::vector<std::uint32_t> generations{nullGeneration};
    std::vector<std::uint32_t> free;
};

/// Outlives every runtime and every static, so that a stale `Ref` stays null whenever it is read.
Slots& slots() {
    static Slots& table = *new Slots;
    return table;
}

}  // namespace

// Points at a valid entry for slot 0 even before the first Object creates the table.
constinit const std::uint32_t* detail::generations = &nullGeneration;

Object::Object() {
    auto& [generations, free] = slots();
    if (free.empty()) {
        free.push_back(static_cast<std::uint32_t>(generations.size()));
        generations.push_back(1);
        // The push may have moved the array, and isAlive reads through this pointer.
        detail::generations = generations.data();
        free.reserve(generations.capacity());  // so that an object's end never allocates
    }
    _handle = {free.back(), generations[free.back()]};
    free.pop_back();
}

Object::~Object() {
    Expire();
}

void Object::Expire() {
    // Expire may have run ahead of the destructor; a second pass would put the slot on the free
    // list twice and give it to two objects.
    if (!_handle.isAlive()) return;
    auto& [generations, free] = slots();
    // After {5, 1} expires, slot 5 holds generation 2: old handles no longer match, and the next
    // object there becomes {5, 2}.
    ++generations[_handle.slot];
    free.push_back(_handle.slot);
}

std::size_t CountObjects() {
    // Leaves out slot 0, which belongs to no object.
    return slots().generations.size() - 1 - slots().free.size();
}

std::string NullReference::Describe(bool destroyed, const std::type_info& type) {
    // "engine::Ref<kit::Hud>" to "Ref<Hud>"
    const std::string full = FullTypeName(type);
    std::string target = full.substr(full.find('<') + 1);
    target.pop_back();
    // Searches only before a template's own arguments: "kit::Box<ui::Item>" becomes
    // "Box<ui::Item>", not "Item>".
    const auto scope = target.rfind("::", target.find('<'));
    const std::string ref = "Ref<" + (scope == std::string::npos ? target : target.substr(scope + 2)) + ">";
    return destroyed ? "a " + ref + " to a destroyed object" : "an empty " + ref;
}

std::string Object::label() const {
    return TypeName(typeid(*this));
}

std::string FullTypeName(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
    return name ? name.get() : type.name();
}

std::string TypeName(const std::type_info& type) {
    const std::string name = FullTypeName(type);
    const auto scope = name.rfind("::", name.find('<'));
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

}  // namespace engine
