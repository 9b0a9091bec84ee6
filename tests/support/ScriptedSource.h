// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#pragma once

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

#include "generator/RandomSource.h"

namespace testsupport {

// Plays back the given draws in order, then repeats the last one; counts
// every draw taken.
class ScriptedSource : public modSchemes::RandomSource {
 public:
  explicit ScriptedSource(std::vector<float> draws) : draws_(std::move(draws)) {}
  float RandomUnit() override {
    const float u = draws_.empty() ? 0.0f : draws_[std::min(taken_, draws_.size() - 1)];
    ++taken_;
    return u;
  }
  std::size_t taken() const { return taken_; }

 private:
  std::vector<float> draws_;
  std::size_t taken_ = 0;
};

}  // namespace testsupport
