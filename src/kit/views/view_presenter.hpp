#pragma once

#include <optional>
#include <vector>

#include "core/models/blocker.hpp"
#include "kit/prelude.hpp"

namespace kit {

class IView;

/// Shows and hides the views on and below its object as one animation.
///
/// It starts shown, unless `_hideAtStart`, and stays shown while any sender that showed it has not hidden it.
/// `onComplete` runs only for a call that starts an animation, and only if no later call cuts that short.
class ViewPresenter : public Component {
public:
    static void Describe(Class<ViewPresenter>& type);

    void Show(Sender sender, Action onComplete = {});
    void Hide(Sender sender, Action onComplete = {});

    bool showed() const { return _showed; }
    const std::vector<Ref<IView>>& views();

    /// While it is held, `Show` is ignored. Releasing it shows nothing.
    Blocker showBlocker;
    /// Holds the senders that keep it shown.
    Blocker hideBlocker;

protected:
    virtual Tween GetShowSequence();
    virtual Tween GetHideSequence();
    /// Every view's hide at once.
    Tween HideViews();

    void Created() override { HideAtStart(); }

private:
    void HideAtStart();
    void ForceHide();

    std::vector<Ref<ViewPresenter>> _linkedViews;
    bool _hideAtStart = false;
    bool _hideAtStartHidden = false;
    float _showDelay = 0;
    float _hideDelay = 0;

    std::optional<std::vector<Ref<IView>>> _views;
    bool _began = false;
    bool _showed = true;
    Tween _showSequence;
};

/// Starts its views one after another, each after the `ViewDelay` on its object.
class SequenceViewPresenter : public ViewPresenter {
protected:
    Tween GetShowSequence() override;
    Tween GetHideSequence() override { return HideViews(); }
};

class ViewDelay : public Component {
public:
    static void Describe(Class<ViewDelay>& type);

    float showDelay() const { return _showDelay; }

private:
    float _showDelay = 0;
};

}  // namespace kit
