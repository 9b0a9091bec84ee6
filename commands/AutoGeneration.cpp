// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#include "commands/AutoGeneration.h"

#include <utility>

#include "commands/GenerateAndSave.h"
#include "commands/Messages.h"
#include "platform/Shell.h"

namespace commands {

AutoGeneration::AutoGeneration(platform::Prompt& prompt, modSchemes::RandomSource& source,
                               QString schemesFolder, const RandomMode& mode,
                               platform::Timers& timers, QObject* parent)
    : QObject(parent),
      prompt_(prompt),
      source_(source),
      schemesFolder_(std::move(schemesFolder)),
      mode_(mode),
      ticker_(timers.make(QStringLiteral("tmrAutoGen"), 1, false)) {
  connect(&ticker_, &platform::Ticker::tick, this, &AutoGeneration::tick);
}

void AutoGeneration::autoClicked(bool ticked) {
  if (ticked && !platform::PathFileExists(schemesFolder_)) {
    emit untickAuto();
    ticked = false;
  }
  setOn(ticked);
  resetCounter();
}

void AutoGeneration::resetCounter() {
  counter_ = 0;
  setCaption(idleCaption());
}

void AutoGeneration::countSaved() {
  ++counter_;
  setCaption(QCoreApplication::translate("commands", "Generated: %1").arg(counter_));
}

void AutoGeneration::tick() {
  if (GenerateAndSaveScheme(source_, schemesFolder_, mode_.switches())) {
    countSaved();
    return;
  }
  // Stopped before the message: its event loop must not run another tick.
  ticker_.stop();
  prompt_.message(warning(QCoreApplication::translate(
      "commands", "Unknown error at automatic scheme generation. Stopping.")));
  emit untickAuto();
  autoClicked(false);
}

void AutoGeneration::setOn(bool on) {
  if (on)
    ticker_.start();
  else
    ticker_.stop();
  if (on_ == on) return;
  on_ = on;
  emit activeChanged(on_);
}

void AutoGeneration::setCaption(const QString& caption) {
  if (caption_ == caption) return;
  caption_ = caption;
  emit saveRandomCaptionChanged(caption_);
}

}  // namespace commands
