#pragma once

#include <cmath>
#include <cstdint>
#include <string>

#include "engine/runtime/memory_use.hpp"
#include "kit/prelude.hpp"

namespace engine {
class Text;
}

namespace kit {

/// Measures the frame rate and the memory in use, every `checkInterval` seconds of real time.
class StatsDisplay : public Component {
public:
    static void Describe(Class<StatsDisplay>& type);

    float currentFrameRate() const { return _currentFrameRate; }
    // In megabytes.
    float totalAllocatedMemory() const { return Megabytes(_memory.allocated); }
    float totalReservedMemory() const { return Megabytes(_memory.reserved); }
    float monoUsedSize() const { return Megabytes(_memory.heap); }

    /// Without its fraction. Frame steps add up to the interval only within a rounding error, so 30 steps of
    /// 1/60 s make 59.99999 frames a second: the rate is rounded to hundredths before its fraction goes.
    std::string currentFrameRateString() const {
        return std::to_string(Truncate(std::nearbyint(_currentFrameRate * 100.0) / 100));
    }
    std::string totalAllocatedMemoryString() const { return FormatMemory(totalAllocatedMemory()); }
    std::string totalReservedMemoryString() const { return FormatMemory(totalReservedMemory()); }
    std::string monoUsedSizeString() const { return FormatMemory(monoUsedSize()); }

    /// "1,234.5"
    static std::string FormatMemory(float megabytes);

    float checkInterval = 0.5f;

protected:
    /// After each measurement.
    virtual void OnUpdate() = 0;

    void Tick() override;

private:
    static float Megabytes(std::uint64_t bytes) { return static_cast<float>(bytes) / (1 << 20); }

    float _currentFrameRate = 0;
    MemoryUse _memory;
    int _currentPassedFrames = 0;
    float _currentPassedTime = 0;
};

/// Writes each figure into a label, after its prefix.
class StatsDisplayCanvas : public StatsDisplay {
public:
    static void Describe(Class<StatsDisplayCanvas>& type);

    Ref<SceneObject> container() const { return _container; }

private:
    void OnUpdate() override;

    Ref<SceneObject> _container;
    Ref<Text> _txtFPS;
    Ref<Text> _txtTotalAllocatedMemory;
    Ref<Text> _txtTotalReservedMemory;
    Ref<Text> _txtMonoUsedSize;
    std::string _fpsPrefix = "FPS:";
    std::string _totalAllocatedMemoryPrefix = "TAM:";
    std::string _totalReservedMemoryPrefix = "TRM:";
    std::string _monoUsedSizePrefix = "MUS:";
};

}  // namespace kit
