/*
 * Splits playing, stopping and their signals into separate interfaces, so that a caller can ask
 * for just the part it needs.
 */
#pragma once

#include "kit/prelude.hpp"

namespace kit {

class IPlayEffect {
public:
    virtual void Play() = 0;

protected:
    // Protected, so nobody can delete an effect through this interface.
    virtual ~IPlayEffect() = default;
};

class IStopEffect {
public:
    virtual void Stop() = 0;

protected:
    virtual ~IStopEffect() = default;
};

class IEffect : public IPlayEffect, public IStopEffect {};

class IEffectPlayEvent {
public:
    TheSignal<> onPlay;

protected:
    virtual ~IEffectPlayEvent() = default;
};

class IEffectStopEvent {
public:
    TheSignal<> onStop;

protected:
    virtual ~IEffectStopEvent() = default;
};

}  // namespace kit
