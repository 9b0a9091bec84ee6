// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <memory>
#include <optional>

namespace platform {

// A second start that was given a file hands its path to the copy that runs
// already. The message is the file's absolute path (toPathBytes) and nothing
// else; the sender ends it by closing the connection. Only the user who runs
// the copy can reach it.

// The longest message taken: any path either system allows fits.
inline constexpr qsizetype kHandoverLimit = 64 * 1024;
// How long a sender may take to send its message and close.
inline constexpr int kHandoverReceiveMs = 2000;
// How many senders are served at once; more wait in the system's queue, and none holds
// more than one message's worth of memory.
inline constexpr int kHandoverSenders = 16;
// While every place is taken and more senders wait, a sender still open after this long
// makes room: a real one sends its whole message at once and closes.
inline constexpr int kHandoverBusyMs = 250;

// The path a message carries, or nothing when it is malformed: empty, longer
// than the limit, not a path (fromPathBytes), holding a NUL, or not an absolute path.
[[nodiscard]] std::optional<QString> handoverPath(const QByteArray& message);

// Where the running copy listens: beside the single-copy lock, so it is the
// lock's own scope (per user). On Windows it names the pipe made from it.
QString handoverName(const QString& lockPath);

// The running copy's end. Messages are read as they come, on the event loop:
// a sender that sends nothing, too much or garbage is dropped and never holds
// anything up. At most kHandoverSenders are served at once; the server stops taking
// senders while they are all served or the process has no descriptor left, and goes
// on when one is dropped.
class HandoverServer : public QObject {
  Q_OBJECT
 public:
  explicit HandoverServer(QObject* parent = nullptr);
  ~HandoverServer() override;

  // Listens under `name`, on Unix first removing the socket a copy that died
  // left there: call it only while holding the single-copy lock. False when it
  // cannot listen, as while another listens under `name` on Windows.
  [[nodiscard]] bool listen(const QString& name);

 signals:
  void pathReceived(const QString& path);

 private:
  struct Listener;  // the system's own form of the server
  std::unique_ptr<Listener> listener_;
};

// The second start's end: hands `path` to the copy listening under `name`.
// Waits at most `timeoutMs` (a copy may be just starting and not yet
// listening); false when no copy took it.
[[nodiscard]] bool handOver(const QString& name, const QString& path, int timeoutMs = 3000);

}  // namespace platform
