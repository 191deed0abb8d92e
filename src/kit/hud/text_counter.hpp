#pragma once

#include <optional>

#include "kit/prelude.hpp"

namespace engine {
class Text;
}

namespace kit {

/// A label that counts from the number it shows to a new one.
class TextCounter : public Component {
public:
    static void Describe(Class<TextCounter>& type);

    void SetCount(int count);

    TheSignal<> onChangeStarted;
    /// Not for a count that a newer one cuts short.
    TheSignal<> onChangeCompleted;

private:
    void Created() override;
    void ShowCount(int count);

    Ref<Text> _targetText;
    int _startAmount = 0;
    float _animationDuration = 0;

    std::optional<int> _count;
};

}  // namespace kit
