#pragma once

#include <memory>
#include <vector>

#include "core/modifiers/buff_model.hpp"

namespace core {

/// The running buffs of one owner, at most one for each sender.
template <class T>
class BuffModule : public engine::Object {
public:
    using Buff = std::shared_ptr<BuffModel<T>>;
    using Hook = engine::Handler<engine::Sender, T>;

    /// The hooks are how the owner applies and removes any buff's value.
    explicit BuffModule(Hook apply = {}, Hook remove = {})
        : _onApply(std::move(apply)), _onRemove(std::move(remove)) {}

    /// A sender whose buff still runs gets that one back, restarted for `duration` if `resetOnExist`.
    Buff ApplyBuff(engine::Sender sender, float duration, T buffValue = {}, bool resetOnExist = true,
                   engine::Handler<T> apply = {}, engine::Handler<T> remove = {}) {
        Buff buff = Find(sender);
        if (buff && resetOnExist) buff->UpdateDuration(duration);
        if (!buff) {
            buff = std::make_shared<BuffModel<T>>(sender, duration, std::move(buffValue),
                                                  Chain(apply, _onApply, sender),
                                                  Chain(remove, _onRemove, sender));
            buff->onComplete.Once(this, &BuffModule::Forget);
            _buffs.push_back(buff);
        }
        onApplyBuff.Dispatch(*buff);
        return buff;
    }

    /// Stops every buff and leaves its value applied.
    void Dispose() {
        for (const Buff& buff : _buffs) buff->Dispose();
        onApplyBuff.OffAll();
    }

    TheSignal<BuffModel<T>&> onApplyBuff;

private:
    engine::Handler<T> Chain(engine::Handler<T> first, Hook second, engine::Sender sender) {
        return {this, [first, second, sender](T value) {
                    first(value);
                    second(sender, value);
                }};
    }

    Buff Find(engine::Sender sender) const {
        for (const Buff& buff : _buffs)
            if (buff->sender == sender && buff->buffTween().isActive()) return buff;
        return nullptr;
    }

    void Forget(BuffModel<T>& ended) {
        std::erase_if(_buffs, [&](const Buff& buff) { return buff.get() == &ended; });
    }

    std::vector<Buff> _buffs;
    Hook _onApply;
    Hook _onRemove;
};

}  // namespace core
