#pragma once

#include <limits>
#include <type_traits>

namespace core {

/// The ceiling of a modified value, applied after all its modifiers. Only floats are capped.
template <class T>
class LimitModule {
public:
    LimitModule() = default;
    explicit LimitModule(float limit) { SetLimit(limit); }

    bool isLimit() const { return _isLimit; }
    float limit() const { return _limit; }
    void SetLimit(float limit) {
        _limit = limit;
        _isLimit = true;
    }

    float LimitFloat(float value) const { return _limit < value ? _limit : value; }
    T Limit(T value) const {
        if constexpr (std::is_floating_point_v<T>) return LimitFloat(value);
        return value;
    }

private:
    bool _isLimit = false;
    float _limit = std::numeric_limits<float>::max();
};

}  // namespace core
