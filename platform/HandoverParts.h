// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#pragma once

// The hand-over's policy, written once in Handover.cpp, and what its two system parts
// (HandoverPosix.cpp, HandoverWindows.cpp) give it: their connections and their I/O. Not
// for use outside platform/.

#include <QByteArray>
#include <QDeadlineTimer>
#include <QString>
#include <QTimer>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "platform/Timer.h"

namespace platform {

class HandoverServer;

namespace handover {

// What is left of `deadline`, in whole milliseconds, never below 0.
int remainingMs(const QDeadlineTimer& deadline);

// Sends a well-formed message to the copy listening under `name`, in the system's own way.
[[nodiscard]] bool sendMessage(const QString& name, const QByteArray& message,
                               const QDeadlineTimer& deadline);

// One sender's message as it comes. It never holds more than the longest path: the
// moment it passes that, what it held goes.
class Message {
 public:
  // False once the message is too long for a path.
  [[nodiscard]] bool append(const char* data, qsizetype size);
  // How many bytes a read may take at most: one past the limit shows the message too long.
  qsizetype room() const { return tooLong_ ? 0 : limitBytes() + 1 - bytes_.size(); }
  const QByteArray& bytes() const { return bytes_; }

 private:
  static qsizetype limitBytes();
  QByteArray bytes_;
  qsizetype length_ = 0;  // in the units the system counts a path in
  bool tooLong_ = false;
};

// How far a sender has come.
enum class Progress {
  Sending,  // more may come
  Whole,    // it has closed: its message is whole
  Dropped,  // too long, or its connection failed
};

// A sender's connection, as the system part holds it.
class Sender {
 public:
  virtual ~Sender() = default;
  // Reads what has come into `message`, without waiting.
  virtual Progress read() = 0;
  // From now on `more` runs on the event loop whenever read() may have more to give.
  virtual void watch(std::function<void()> more) = 0;
  // Lets the connection go at once; the object itself may go later.
  virtual void close() = 0;

  Message message;
};

// Pauses that grow, for trying again what the system refused.
class Backoff {
 public:
  int next();
  void reset() { nextMs_ = kFirstMs; }

 private:
  static constexpr int kFirstMs = 25;
  static constexpr int kLongestMs = 1000;
  int nextMs_ = kFirstMs;
};

// The senders one server is reading: a sender whose whole message is there is taken at
// once; the others wait in places, each for at most kHandoverReceiveMs, and when every
// place is taken the oldest gives its place to the one that has come. The cut-off counts
// sweeps of a timer that runs only while a place is taken.
class Places {
 public:
  Places(HandoverServer& server, Timers& timers);
  ~Places();
  Places(const Places&) = delete;
  Places& operator=(const Places&) = delete;

  // A sender that has just connected.
  void take(std::unique_ptr<Sender> sender);

 private:
  struct Place {
    std::unique_ptr<Sender> sender;
    int sweepsLeft;
  };

  void readable(Sender* sender);
  // Whether it is done with: a whole message is delivered, and either way it goes.
  bool settled(std::unique_ptr<Sender>& sender, Progress progress);
  void dropOldest();
  void sweep();
  // Lets a sender go once it has been read a last time.
  void finishOff(std::unique_ptr<Sender> sender);
  void letGo(std::unique_ptr<Sender> sender);
  void deliver(const QByteArray& message);

  HandoverServer& server_;
  std::deque<Place> placed_;  // oldest first
  // Gone senders, deleted from the event loop (a modal box's too): one may be the sender
  // whose own callback is running.
  std::vector<std::unique_ptr<Sender>> gone_;
  std::unique_ptr<Timer> sweeper_;
  QTimer reaper_;
};

}  // namespace handover

}  // namespace platform
