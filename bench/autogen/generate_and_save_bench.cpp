// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

// How many schemes a second automatic generation can save, against the
// timer's ceiling of about 900 ticks a second.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QTemporaryDir>

#include "commands/GenerateAndSave.h"
#include "generator/RandomSource.h"

namespace {

void BM_GenerateAndSave(benchmark::State& state) {
  QTemporaryDir folder;
  const QString path = folder.path() + QLatin1Char('/');
  const commands::ModeSwitches switches{state.range(0) == 1, state.range(0) == 2, false};
  modSchemes::MersenneSource source(12345);
  for (auto _ : state) {
    if (!commands::GenerateAndSaveScheme(source, path, switches))
      state.SkipWithError("write failed");
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_GenerateAndSave)
    ->ArgName("mode")
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond);

// The generator alone, to show how much of a tick the file costs.
void BM_RandomizeOnly(benchmark::State& state) {
  modSchemes::MersenneSource source(12345);
  for (auto _ : state) benchmark::DoNotOptimize(commands::Randomize(source, {}));
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RandomizeOnly)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
