#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <memory>

#include "Prompter.h"

// What the benchmarks share: a prompter that answers every message with OK and every
// input box with its default text, so that no run waits on a window.
class QuietPrompter : public Prompter {
public:
    MsgResult show(const Message&) override { return MsgResult::OK; }
    QString inputBox(const QString&, const QString&, const QString& defaultText) override { return defaultText; }
};

// The two sizes a benchmark of a user action runs at: its growth shows as the ratio of
// its time per item at the larger to that at the smaller.
constexpr int kBenchSmall = 10000;
constexpr int kBenchLarge = 100000;

// Reports the wall-clock time of each of the `items` (returns, rows, lines) one iteration
// handles as the counter "per_item", in seconds. The benchmark measures real time
// (UseRealTime, as BenchAtTwoSizes sets), which holds the waits for the disk a write
// makes; the processor's time alone would leave them out.
inline void ReportTimePerItem(benchmark::State& state, double items)
{
    state.counters["per_item"] =
        benchmark::Counter(items, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// A benchmark of a user action at the two sizes, its argument the size, on real time.
inline void BenchAtTwoSizes(benchmark::internal::Benchmark* benchmark)
{
    benchmark->Arg(kBenchSmall)->Arg(kBenchLarge)->UseRealTime();
}

// The object `make` returns for `key` (a benchmark's size), made the first time a
// benchmark asks for it and kept for the run: the data file of each size is filled once.
template <typename T, typename Key, typename Make>
T& BenchMadeOnce(const Key& key, Make make)
{
    static std::map<Key, std::unique_ptr<T>> made;
    std::unique_ptr<T>& held = made[key];
    if (!held)
        held.reset(make());
    return *held;
}
