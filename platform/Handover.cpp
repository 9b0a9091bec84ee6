// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#include "platform/Handover.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <utility>

#include "platform/HandoverParts.h"
#include "platform/Paths.h"

namespace platform {

namespace {

// A message's length in the units the system counts a path in.
qsizetype pathLength(const char* data, qsizetype size) {
#ifdef Q_OS_WIN
  // UTF-8: every byte but a continuation starts a UTF-16 unit, a four-byte lead two.
  qsizetype units = 0;
  for (qsizetype i = 0; i < size; ++i) {
    const auto byte = static_cast<unsigned char>(data[i]);
    if ((byte & 0xC0) != 0x80) ++units;
    if (byte >= 0xF0) ++units;
  }
  return units;
#else
  Q_UNUSED(data);
  return size;
#endif
}

}  // namespace

std::optional<QString> handoverPath(const QByteArray& message) {
  if (message.isEmpty() || message.size() > kHandoverLimitBytes ||
      pathLength(message.constData(), message.size()) > kHandoverLimit || message.contains('\0')) {
    return std::nullopt;
  }
  const std::optional<QString> path = fromPathBytes(message);
  // A ":" path names Qt's own resources, not a file.
  if (!path || !QDir::isAbsolutePath(*path) || path->startsWith(u':')) return std::nullopt;
  return path;
}

QString handoverName(const QString& lockPath) {
  const QFileInfo lock(lockPath);
  return lock.absolutePath() + u'/' + lock.completeBaseName() + QStringLiteral(".socket");
}

bool handOver(const QString& name, const QString& path, int timeoutMs) {
  const QByteArray message = toPathBytes(path);
  if (!handoverPath(message)) return false;
  return handover::sendMessage(name, message, QDeadlineTimer(timeoutMs));
}

HandoverBurst::HandoverBurst(Timers& timers, QObject* parent)
    : QObject(parent),
      quiet_(timers.make(QStringLiteral("handoverBurst"), kHandoverBurstMs, true)) {
  connect(quiet_.get(), &Timer::timeout, this, &HandoverBurst::ended);
}

void HandoverBurst::add(const QString& name) {
  if (names_.size() < kHandoverNamesKept) {
    names_ << name;
  } else {
    ++more_;
  }
  quiet_->start();
}

void HandoverBurst::extend() { quiet_->start(); }

HandoverBurst::Names HandoverBurst::take() {
  quiet_->stop();
  return {std::exchange(names_, {}), std::exchange(more_, 0)};
}

namespace handover {

int remainingMs(const QDeadlineTimer& deadline) {
  return static_cast<int>(std::max<qint64>(deadline.remainingTime(), 0));
}

qsizetype Message::limitBytes() { return kHandoverLimitBytes; }

bool Message::append(const char* data, qsizetype size) {
  if (tooLong_) return false;
  length_ += pathLength(data, size);
  if (length_ > kHandoverLimit || bytes_.size() + size > kHandoverLimitBytes) {
    tooLong_ = true;
    bytes_ = QByteArray();
    return false;
  }
  bytes_.append(data, size);
  return true;
}

int Backoff::next() {
  const int pause = nextMs_;
  nextMs_ = std::min(nextMs_ * 2, kLongestMs);
  return pause;
}

namespace {
// A place is swept this often; kHandoverReceiveMs after it was taken, it is cut off.
constexpr int kSweeps = 8;
constexpr int kSweepMs = kHandoverReceiveMs / kSweeps;
}  // namespace

Places::Places(HandoverServer& server, Timers& timers)
    : server_(server), sweeper_(timers.make(QStringLiteral("handoverCutOff"), kSweepMs, false)) {
  QObject::connect(sweeper_.get(), &Timer::timeout, [this] { sweep(); });
  reaper_.setSingleShot(true);
  QObject::connect(&reaper_, &QTimer::timeout, [this] { gone_.clear(); });
}

Places::~Places() = default;

void Places::take(std::unique_ptr<Sender> sender) {
  if (settled(sender, sender->read())) return;
  // Its place is the oldest's: a sender that has had its chance never keeps one that
  // has just come waiting.
  if (placed_.size() >= static_cast<std::size_t>(kHandoverSenders)) dropOldest();
  Sender* watched = sender.get();
  watched->watch([this, watched] { readable(watched); });
  placed_.push_back({std::move(sender), kSweeps});
  if (!sweeper_->isActive()) sweeper_->start();
}

void Places::readable(Sender* sender) {
  const auto place = std::find_if(placed_.begin(), placed_.end(),
                                  [sender](const Place& p) { return p.sender.get() == sender; });
  if (place == placed_.end()) return;
  if (!settled(place->sender, sender->read())) return;
  placed_.erase(place);
  if (placed_.empty()) sweeper_->stop();
}

bool Places::settled(std::unique_ptr<Sender>& sender, Progress progress) {
  if (progress == Progress::Sending) return false;
  if (progress == Progress::Whole) deliver(sender->message.bytes());
  letGo(std::move(sender));
  return true;
}

void Places::dropOldest() {
  std::unique_ptr<Sender> oldest = std::move(placed_.front().sender);
  placed_.pop_front();
  finishOff(std::move(oldest));
}

void Places::sweep() {
  for (Place& place : placed_) --place.sweepsLeft;
  // The oldest come first, and run out first.
  while (!placed_.empty() && placed_.front().sweepsLeft <= 0) {
    std::unique_ptr<Sender> late = std::move(placed_.front().sender);
    placed_.pop_front();
    finishOff(std::move(late));
  }
  if (placed_.empty()) sweeper_->stop();
}

void Places::finishOff(std::unique_ptr<Sender> sender) {
  // What it sent since it was last read may have ended its message.
  if (!settled(sender, sender->read())) letGo(std::move(sender));
}

void Places::letGo(std::unique_ptr<Sender> sender) {
  sender->close();
  gone_.push_back(std::move(sender));
  reaper_.start(0);
}

void Places::deliver(const QByteArray& message) {
  const std::optional<QString> path = handoverPath(message);
  if (!path) return;
  // From the event loop, not from here: what the path starts may run an event loop of its
  // own.
  HandoverServer* server = &server_;
  QMetaObject::invokeMethod(
      server, [server, path = *path] { emit server->pathReceived(path); }, Qt::QueuedConnection);
}

}  // namespace handover

}  // namespace platform
