// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

#include "platform/Timer.h"

namespace platform {

// A second start that was given a file hands its path to the copy that runs
// already. The message is the file's absolute path (toPathBytes) and nothing
// else; the sender ends it by closing the connection. Only the user who runs
// the copy can reach it.

// The longest path the system takes, in the units it counts a path in; a longer message
// is no path. Linux counts bytes. Windows counts UTF-16 units, and the message is UTF-8,
// up to three bytes a unit.
#ifdef Q_OS_WIN
inline constexpr qsizetype kHandoverLimit = 32767;
inline constexpr qsizetype kHandoverLimitBytes = 3 * kHandoverLimit;
#else
inline constexpr qsizetype kHandoverLimit = 4096;
inline constexpr qsizetype kHandoverLimitBytes = kHandoverLimit;
#endif
// How long a sender may take to send its message and close.
inline constexpr int kHandoverReceiveMs = 2000;
// How many senders that have not sent their whole message yet are read at once. One more
// that comes takes the place of the oldest: none waits behind them.
inline constexpr int kHandoverSenders = 16;
// How many names of a burst are kept to be told; the rest are counted.
inline constexpr qsizetype kHandoverNamesKept = 10;
// Names this close together are one burst.
inline constexpr int kHandoverBurstMs = 100;

// The path a message carries, or nothing when it is malformed: empty, longer
// than the limit, not a path (fromPathBytes), holding a NUL, or not an absolute path.
[[nodiscard]] std::optional<QString> handoverPath(const QByteArray& message);

// Where the running copy listens: beside the single-copy lock, so it is the
// lock's own scope (per user). On Windows it names the pipe made from it.
QString handoverName(const QString& lockPath);

// The running copy's end. Messages are read as they come, on the event loop: a
// sender that sends nothing, too much or garbage is dropped and never holds
// anything up. A sender's whole message is taken the moment it is there; a sender
// that has not sent it all waits in one of kHandoverSenders places, for at most
// kHandoverReceiveMs, and gives its place to the next that comes when all are taken.
// Out of descriptors, the server stops taking senders for a while, longer each time.
class HandoverServer : public QObject {
  Q_OBJECT
 public:
  // The cut-off's timer is made from `timers`, named "handoverCutOff".
  explicit HandoverServer(Timers& timers = systemTimers(), QObject* parent = nullptr);
  ~HandoverServer() override;

  // Listens under `name`, on Unix first removing the socket a copy that died
  // left there: call it only while holding the single-copy lock. False when it
  // cannot listen, as while another listens under `name` on Windows.
  [[nodiscard]] bool listen(const QString& name);

 signals:
  // From the event loop, each path on its own turn.
  void pathReceived(const QString& path);

 private:
  struct Listener;  // the system's own form of the server
  Timers& timers_;
  std::unique_ptr<Listener> listener_;
};

// The second start's end: hands `path` to the copy listening under `name`.
// Never waits on the running copy for longer than `timeoutMs` in all (a copy may be
// just starting and not yet listening, or busy); false when no copy took it.
[[nodiscard]] bool handOver(const QString& name, const QString& path, int timeoutMs = 3000);

// The names of a burst of hand-overs, told once it has ended: when none has come for
// kHandoverBurstMs. However many come, it keeps the first kHandoverNamesKept and
// counts the rest.
// Its timer is made from `timers`, named "handoverBurst".
class HandoverBurst : public QObject {
  Q_OBJECT
 public:
  explicit HandoverBurst(Timers& timers = systemTimers(), QObject* parent = nullptr);

  // Adds a name; the burst goes on.
  void add(const QString& name);
  // Puts the end off by another kHandoverBurstMs, as while it cannot be told yet.
  void extend();
  bool isEmpty() const { return names_.isEmpty(); }

  struct Names {
    QStringList kept;
    qsizetype more = 0;  // how many came besides those kept
  };
  // The names so far; the next burst starts empty.
  [[nodiscard]] Names take();

 signals:
  void ended();

 private:
  QStringList names_;
  qsizetype more_ = 0;
  std::unique_ptr<Timer> quiet_;
};

}  // namespace platform
