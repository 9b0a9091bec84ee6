// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#pragma once

#include <QObject>
#include <memory>
#include <optional>

#include "platform/Timer.h"

class QKeyEvent;
class QWidget;

// The hot key R: a roll on its release, whatever has the keyboard and whatever modifiers are
// held, seen before the control that has the focus so that none can swallow it.
//
// R counts once per real release; releases made by auto-repeat do not count. X11 marks an
// auto-repeated release only when the press that follows it has already come in, which under
// load it often has not; such a release and its press carry the same time. So a release
// counts only once its settling time has passed without a press of the same moment, or when
// a later press or a click shows the key was really let go.
class RandomizeKey : public QObject {
  Q_OBJECT
 public:
  // The settling timer is made from `timers`, named "rReleaseSettle".
  RandomizeKey(QWidget* window, platform::Timers& timers);
  ~RandomizeKey() override;

 signals:
  void released();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  static constexpr int kSettleMs = 50;

  void keyEvent(const QKeyEvent& key);
  void releaseSettled();

  QWidget* window_;
  std::unique_ptr<platform::Timer> settle_;
  std::optional<quint64> pendingRelease_;  // the event time of a release not yet reported
};
