#include "platform/Handover.h"

#include <QDir>
#include <QFileInfo>
#include <QStringDecoder>

#ifndef Q_OS_WIN
#include <QDeadlineTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>
#include <QTimer>
#include <algorithm>
#endif

namespace platform {

std::optional<QString> handoverPath(const QByteArray& message) {
  if (message.isEmpty() || message.size() > kHandoverLimit || message.contains('\0')) {
    return std::nullopt;
  }
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  const QString path = utf8(message);
  if (utf8.hasError()) return std::nullopt;
  // A ":" path names Qt's own resources, not a file.
  if (!QDir::isAbsolutePath(path) || path.startsWith(u':')) return std::nullopt;
  return path;
}

QString handoverName(const QString& lockPath) {
  const QFileInfo lock(lockPath);
  return lock.absolutePath() + u'/' + lock.completeBaseName() + QStringLiteral(".socket");
}

#ifdef Q_OS_WIN

// Not done on Windows yet: a second start with a file ends like one without.
struct HandoverServer::Listener {};

HandoverServer::HandoverServer(QObject* parent) : QObject(parent) {}
HandoverServer::~HandoverServer() = default;

bool HandoverServer::listen(const QString&) { return false; }

bool handOver(const QString&, const QString&, int) { return false; }

#else

struct HandoverServer::Listener {
  QLocalServer server;
};

namespace {

int remainingMs(const QDeadlineTimer& deadline) {
  return static_cast<int>(std::max<qint64>(deadline.remainingTime(), 0));
}

// One sender's message, read as it comes; dropped at the first thing wrong.
class Incoming : public QObject {
 public:
  Incoming(QLocalSocket* socket, HandoverServer* server) : QObject(socket), socket_(socket) {
    connect(socket, &QLocalSocket::readyRead, this, &Incoming::read);
    connect(socket, &QLocalSocket::disconnected, this, [this, server] {
      read();
      if (!dropped_) {
        if (const auto path = handoverPath(bytes_)) emit server->pathReceived(*path);
      }
      socket_->deleteLater();
    });
    QTimer::singleShot(kHandoverReceiveMs, this, [this] { drop(); });
    read();
  }

 private:
  void read() {
    if (dropped_) return;
    bytes_ += socket_->read(kHandoverLimit + 1 - bytes_.size());
    if (bytes_.size() > kHandoverLimit) drop();
  }
  void drop() {
    dropped_ = true;
    socket_->abort();
  }

  QLocalSocket* socket_;
  QByteArray bytes_;
  bool dropped_ = false;
};

}  // namespace

HandoverServer::HandoverServer(QObject* parent) : QObject(parent) {}
HandoverServer::~HandoverServer() = default;

bool HandoverServer::listen(const QString& name) {
  auto listener = std::make_unique<Listener>();
  listener->server.setSocketOptions(QLocalServer::UserAccessOption);
  // Only a copy that died leaves a socket behind while nobody holds the lock.
  QLocalServer::removeServer(name);
  if (!listener->server.listen(name)) return false;
  QLocalServer* server = &listener->server;
  connect(server, &QLocalServer::newConnection, this, [this, server] {
    while (QLocalSocket* socket = server->nextPendingConnection()) new Incoming(socket, this);
  });
  listener_ = std::move(listener);
  return true;
}

bool handOver(const QString& name, const QString& path, int timeoutMs) {
  const QByteArray message = path.toUtf8();
  if (!handoverPath(message)) return false;
  const QDeadlineTimer deadline(timeoutMs);
  QLocalSocket socket;
  for (;;) {
    socket.connectToServer(name, QIODevice::WriteOnly);
    if (socket.waitForConnected(remainingMs(deadline))) break;
    socket.abort();
    // The running copy may have the lock and not listen yet.
    if (deadline.hasExpired()) return false;
    QThread::msleep(50);
  }
  socket.write(message);
  while (socket.bytesToWrite() > 0) {
    if (!socket.waitForBytesWritten(remainingMs(deadline))) return false;
  }
  socket.disconnectFromServer();
  if (socket.state() != QLocalSocket::UnconnectedState) {
    socket.waitForDisconnected(remainingMs(deadline));
  }
  return true;
}

#endif

}  // namespace platform
