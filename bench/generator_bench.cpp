// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#include <benchmark/benchmark.h>

#include <string>

#include "core/Fingerprint.h"
#include "generator/GenerateRandomScheme.h"
#include "generator/RandomSource.h"

namespace {

using modSchemes::GenerateRandomScheme;
using modSchemes::GenerationMode;
using modSchemes::MersenneSource;
using modSchemes::SchemeFingerprint;
using modSchemes::SchemeRecord;

// Arguments: mode (0 Default, 1 NoWeapons, 2 WalkForWeapons), overkill (0 or 1).
void ModeArgs(benchmark::internal::Benchmark* b) {
  b->ArgNames({"mode", "overkill"});
  // Registers six runs, every mode with overkill off and on. The order {mode, overkill} is what
  // Roll relies on when it reads range(0) and range(1).
  for (int mode = 0; mode < 3; ++mode) {
    for (int overkill = 0; overkill < 2; ++overkill) b->Args({mode, overkill});
  }
}

// Indexes kModes with the first argument, unchecked, so a benchmark that calls this must be
// registered through ModeArgs, which keeps the index within 0 to 2.
SchemeRecord Roll(MersenneSource& source, const benchmark::State& state) {
  constexpr GenerationMode kModes[] = {GenerationMode::Default, GenerationMode::NoWeapons,
                                       GenerationMode::WalkForWeapons};
  return GenerateRandomScheme(source, kModes[state.range(0)], state.range(1) == 1);
}

void BM_Generate(benchmark::State& state) {
  // Seeded once outside the timed loop: each pass continues the same stream and rolls another
  // scheme, while the fixed seed repeats the sequence from run to run.
  MersenneSource source(12345u);
  for (auto _ : state) {
    SchemeRecord record = Roll(source, state);
    benchmark::DoNotOptimize(record);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Generate)->Apply(ModeArgs);

// The floor under BM_Generate in Default mode: its 475 draws and nothing else.
void BM_Draws475(benchmark::State& state) {
  MersenneSource source(12345u);
  for (auto _ : state) {
    for (int i = 0; i < 475; ++i) benchmark::DoNotOptimize(source.RandomUnit());
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Draws475);

void BM_Fingerprint(benchmark::State& state) {
  MersenneSource source(12345u);
  // Rolled before the loop, so only the fingerprint is timed, over one unchanging record.
  const SchemeRecord record = GenerateRandomScheme(source, GenerationMode::Default, false);
  for (auto _ : state) {
    std::string name = SchemeFingerprint(record);
    benchmark::DoNotOptimize(name);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Fingerprint);

void BM_GenerateAndFingerprint(benchmark::State& state) {
  MersenneSource source(12345u);
  for (auto _ : state) {
    // Rolling and fingerprinting are timed together here, with a new record on every pass.
    std::string name = SchemeFingerprint(Roll(source, state));
    benchmark::DoNotOptimize(name);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_GenerateAndFingerprint)->Apply(ModeArgs);

}  // namespace

BENCHMARK_MAIN();
