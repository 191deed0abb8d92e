/*
 * Counts frames and real time until the interval is over, then measures the frame rate and the
 * memory together and resets both counters. `Tick` ends by calling `OnUpdate`, where
 * `StatsDisplayCanvas` rewrites its labels, so the text changes at most once per interval.
 */
#include "kit/utilities/stats_display.hpp"

#include "core/extensions/text_formatter.hpp"
#include "engine/ui/text.hpp"

namespace kit {

void StatsDisplay::Describe(Class<StatsDisplay>& type) {
    type.Field("checkInterval", &StatsDisplay::checkInterval).Range(0);
}

std::string StatsDisplay::FormatMemory(float megabytes) {
    std::string text = TextFormatter::OneDecimal(megabytes);
    // Starts at the decimal point, or at the end if there is none, and steps left by three: for
    // "1234567.8" `group` is 7, so commas go in at 4 and then at 1, giving "1,234,567.8". Stopping
    // at 3 keeps "123.4" from getting a leading comma.
    for (std::size_t group = std::min(text.find('.'), text.size()); group > 3;)
        text.insert(group -= 3, 1, ',');
    return text;
}

void StatsDisplay::Tick() {
    ++_currentPassedFrames;
    _currentPassedTime += Time::realDeltaTime();
    if (_currentPassedTime < checkInterval) return;

    // An average over the whole interval: 30 frames in 0.5 s give 60.
    _currentFrameRate = static_cast<float>(_currentPassedFrames) / _currentPassedTime;
    _memory = MeasureMemoryUse();
    _currentPassedFrames = 0;
    _currentPassedTime = 0;
    // Comes last, so that overrides read the new figures.
    OnUpdate();
}

void StatsDisplayCanvas::Describe(Class<StatsDisplayCanvas>& type) {
    type.Base<StatsDisplay>();
    type.Field("_container", &StatsDisplayCanvas::_container);
    type.Field("_txtFPS", &StatsDisplayCanvas::_txtFPS).Required();
    type.Field("_txtTotalAllocatedMemory", &StatsDisplayCanvas::_txtTotalAllocatedMemory).Required();
    type.Field("_txtTotalReservedMemory", &StatsDisplayCanvas::_txtTotalReservedMemory).Required();
    type.Field("_txtMonoUsedSize", &StatsDisplayCanvas::_txtMonoUsedSize).Required();
    type.Field("_fpsPrefix", &StatsDisplayCanvas::_fpsPrefix);
    type.Field("_totalAllocatedMemoryPrefix", &StatsDisplayCanvas::_totalAllocatedMemoryPrefix);
    type.Field("_totalReservedMemoryPrefix", &StatsDisplayCanvas::_totalReservedMemoryPrefix);
    type.Field("_monoUsedSizePrefix", &StatsDisplayCanvas::_monoUsedSizePrefix);
}

void StatsDisplayCanvas::OnUpdate() {
    _txtFPS->SetText(_fpsPrefix + currentFrameRateString());
    _txtTotalAllocatedMemory->SetText(_totalAllocatedMemoryPrefix + totalAllocatedMemoryString());
    _txtTotalReservedMemory->SetText(_totalReservedMemoryPrefix + totalReservedMemoryString());
    _txtMonoUsedSize->SetText(_monoUsedSizePrefix + monoUsedSizeString());
}

}  // namespace kit
