#pragma once

#include "engine/assets/assets.hpp"
#include "kit/prelude.hpp"

namespace kit {

template <class T = void>
class Settings;

/// Settings of any class.
template <>
class Settings<> : public Asset {
protected:
    Settings() = default;
};

/// A configuration of which there is one, in the file Settings/ plus the name of its class `T`.
template <class T>
class Settings : public Settings<> {
public:
    /// Loaded once; null when there is no such file.
    static Ref<T> data() { return assets().Find<T>("Settings/" + TypeName(typeid(T))); }
};

}  // namespace kit
