#pragma once

#include <cstdint>
#include <string>
#include <type_traits>
#include <typeinfo>

namespace engine {

/// Names one `Object` for as long as it lives, and nothing afterwards.
struct Handle {
    std::uint32_t slot = 0;  ///< 0 never names anything
    std::uint32_t generation = 0;

    bool isAlive() const;
    /// Whether it ever named something, alive or not.
    bool isSet() const { return slot != 0; }
    bool operator==(const Handle&) const = default;
};

/// Anything that others may outlive: scene objects, components, assets, modules and models.
/// `Ref`s to it turn null, and handlers, tweens and routines that belong to it end, when it goes.
class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    Handle handle() const { return _handle; }

    /// What error reports call it.
    virtual std::string label() const;
    /// Whose members an error report may name: itself, or what it works for.
    virtual const Object* subject() const { return this; }

protected:
    /// Turns every `Ref` to this object null ahead of its destructor.
    void Expire();

private:
    Handle _handle;
};

/// The handle of the `Object` that `pointer` is, or is an interface of; unset for anything else.
template <class T>
Handle HandleOf(const T* pointer) {
    const Object* object = nullptr;
    if constexpr (std::is_convertible_v<const T*, const Object*>)
        object = pointer;
    else if constexpr (std::is_polymorphic_v<T>)
        object = dynamic_cast<const Object*>(pointer);
    return object ? object->handle() : Handle{};
}

/// "kit::Hud"
std::string FullTypeName(const std::type_info& type);
/// "Hud"
std::string TypeName(const std::type_info& type);

namespace detail {
/// The current generation of every slot.
extern constinit const std::uint32_t* generations;
}  // namespace detail

inline bool Handle::isAlive() const {
    return detail::generations[slot] == generation;
}

}  // namespace engine
