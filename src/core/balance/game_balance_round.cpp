/*
 * Rounds a value to the nearest multiple of a step that the chosen mode, and often the size of the
 * value, decides.
 */
#include "core/balance/game_balance_round.hpp"

#include <initializer_list>

#include "core/extensions/number_extensions.hpp"

namespace core {

float GameBalanceRoundCalculator::RoundValue(GameBalanceRound round, float value) {
    // The first step serves values up to `bound`, and each further one values ten times as large.
    const auto to = [value](std::initializer_list<float> steps, float bound = 100) {
        const float* step = steps.begin();
        // With steps 5, 10 and 50, a value of 250 passes the bound of 100 once and takes 10, while
        // 2500 passes 1000 too and takes 50. A value equal to a bound keeps the smaller step, and
        // the last step serves everything above.
        for (; value > bound && step + 1 != steps.end(); bound *= 10) ++step;
        return NumberExtensions::RoundToNearest(value, *step);
    };

    switch (round) {
        using enum GameBalanceRound;
        case None: break;
        case Nearest0_25: return to({0.25f});
        case Nearest0_5: return to({0.5f});
        case Nearest0_75: return to({0.75f});
        case Nearest1: return to({1});
        case Nearest5: return to({5});
        case Nearest10: return to({10});
        case Nearest50: return to({50});
        case Nearest100: return to({100});
        case Nearest500: return to({500});
        case Nearest1000: return to({1000});
        case Nearest5_10: return to({5, 10});
        case Nearest5_10_50: return to({5, 10, 50});
        case Nearest5_10_50_100: return to({5, 10, 50, 100});
        case Nearest5_50_100: return to({5, 50, 100});
        case Nearest5_50_500: return to({5, 50, 500});
        case Nearest5_50_500_5000: return to({5, 50, 500, 5000});
        // The higher bound keeps 500 up to 10,000 and 2500 up to 100,000.
        case Nearest500_2500_5000: return to({500, 2500, 5000}, 10'000);
    }
    // Reached by None and by any number that is not in the enum: the value stays as it is.
    return value;
}

}  // namespace core
