// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#pragma once

#include <QObject>
#include <QString>

#include "commands/RandomMode.h"
#include "generator/RandomSource.h"
#include "platform/Prompt.h"
#include "platform/Ticker.h"
#include "platform/Timer.h"

namespace commands {

// Automatic generation behind the "Auto" check box: while on, every tick of a
// 1 ms timer saves one random scheme and counts it on the "Randomize && Save"
// button. The window forwards the box's clicks and follows the signals; it
// holds no state of its own for this.
class AutoGeneration : public QObject {
  Q_OBJECT
 public:
  // `mode` is read afresh on every tick, so a change of mode applies to the next file. The
  // timer, tmrAutoGen, is made from `timers`.
  AutoGeneration(platform::Prompt& prompt, modSchemes::RandomSource& source, QString schemesFolder,
                 const RandomMode& mode, platform::Timers& timers, QObject* parent = nullptr);

  // The click of the box, after the toolkit flipped it to `ticked`.
  void autoClicked(bool ticked);

 signals:
  // The box must show unticked; setting it must not report a click back.
  void untickAuto();
  // The box's caption is red exactly while on.
  void activeChanged(bool on);
  void saveRandomCaptionChanged(const QString& caption);

 private:
  // The count of schemes saved since Auto was last switched, shown on the
  // "Randomize && Save" button.
  void resetCounter();
  void countSaved();
  void tick();
  static QString idleCaption() { return QStringLiteral("Randomize && Save"); }
  void setOn(bool on);
  void setCaption(const QString& caption);

  platform::Prompt& prompt_;
  modSchemes::RandomSource& source_;
  QString schemesFolder_;
  const RandomMode& mode_;
  platform::Ticker ticker_;
  bool on_ = false;
  int counter_ = 0;
  QString caption_ = idleCaption();
};

}  // namespace commands
