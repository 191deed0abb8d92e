#pragma once

#include "kit/prelude.hpp"

namespace engine {
class Animator;
}

namespace kit {

/// Finds the animator of a character or prop, so that others need not hold it.
class AnimatorLinker : public Component {
public:
    static void Describe(Class<AnimatorLinker>& type);

    /// Throws when there is none.
    Animator& animator() const;

private:
    bool _assignManualy = false;
    bool _getFromChild = false;
    Ref<SceneObject> _parent;
    Ref<Animator> _animator;

    mutable Ref<Animator> _found;
};

class IAnimatorLinkerUser {
public:
    virtual AnimatorLinker& linker() const = 0;

protected:
    virtual ~IAnimatorLinkerUser() = default;
};

class AnimatorLinkerProvider : public Component {
public:
    virtual AnimatorLinker& linker() const = 0;
};

}  // namespace kit
