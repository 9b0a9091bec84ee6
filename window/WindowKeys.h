// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#pragma once

#include <QObject>
#include <QTimer>
#include <functional>
#include <optional>

class QKeyEvent;
class QWidget;

// The window's own keys, seen before the control that has the focus, so that no control can
// swallow them or run its own version of them: R rolls on its release, Ctrl+Z undoes, Ctrl+Y
// and Ctrl+Shift+Z (and the system's own undo and redo keys) redo, and every other key press
// is offered to the window's keyboard walk first.
//
// R counts once per real release, whatever the modifiers; releases made by auto-repeat do not
// count. X11 marks an auto-repeated release only when the press that follows it has already
// come in, which under load it often has not; such a release and its press carry the same
// time. So a release counts only once kSettleMs have passed without a press of the same
// moment, or when a later press or a click shows the key was really let go.
class WindowKeys : public QObject {
  Q_OBJECT
 public:
  static constexpr int kSettleMs = 50;

  // True when the walk used the key up.
  using Walk = std::function<bool(const QKeyEvent&)>;

  WindowKeys(QWidget* window, Walk walk);
  ~WindowKeys() override;

 signals:
  void randomizeReleased();
  void undo();
  void redo();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // True when the key was the window's and is used up.
  bool undoKeys(const QKeyEvent& key);
  void randomizeKey(const QKeyEvent& key);
  void releaseSettled();

  QWidget* window_;
  Walk walk_;
  QTimer settle_;
  std::optional<quint64> pendingRelease_;  // the event time of an R release not yet reported
};
