#pragma once

#include <benchmark/benchmark.h>

#include "engine/runtime/runtime.hpp"
#include "support/folders.hpp"

namespace bench {

inline constexpr float frame = 1.0f / 60;

/// The median of nine short runs: a shared machine is noisy.
inline void Median(benchmark::internal::Benchmark* workload) {
    workload->Repetitions(9)->MinTime(0.2)->UseRealTime();
}

/// A running engine with the assets of bench/data and no saves.
struct Engine {
    support::TemporaryFolder saves;
    engine::Runtime runtime{{support::SourceFolder() / "bench/data", saves.path()}};
};

}  // namespace bench
