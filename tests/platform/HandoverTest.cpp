#include "platform/Handover.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFileInfo>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

struct MessageCase {
  const char* name;
  QByteArray message;
  std::optional<QString> path;
};

void PrintTo(const MessageCase& c, std::ostream* os) { *os << c.name; }

class HandoverMessage : public testing::TestWithParam<MessageCase> {};

TEST_P(HandoverMessage, CarriesOneAbsolutePathOrIsIgnored) {
  EXPECT_EQ(platform::handoverPath(GetParam().message), GetParam().path);
}

INSTANTIATE_TEST_SUITE_P(
    Messages, HandoverMessage,
    testing::Values(
        MessageCase{"Path", "/home/me/my scheme.wsc", QStringLiteral("/home/me/my scheme.wsc")},
        MessageCase{"Utf8Name", "/tmp/\xc3\xa9t\xc3\xa9.wsc", QStringLiteral("/tmp/\u00e9t\u00e9.wsc")},
        MessageCase{"Empty", "", std::nullopt},
        MessageCase{"Relative", "schemes/a.wsc", std::nullopt},
        MessageCase{"NotUtf8", "/tmp/\xff\xfe.wsc", std::nullopt},
        MessageCase{"Nul", QByteArray("/tmp/a\0b.wsc", 12), std::nullopt},
        MessageCase{"QtResource", ":/icon/zarvel.png", std::nullopt},
        MessageCase{"AtTheLimit", "/" + QByteArray(platform::kHandoverLimit - 1, 'a'),
                    QString(u'/') + QString(platform::kHandoverLimit - 1, u'a')},
        MessageCase{"OverTheLimit", "/" + QByteArray(platform::kHandoverLimit, 'a'),
                    std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

class HandoverLink : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(server.listen(name()));
  }
  QString name() const { return platform::handoverName(dir.filePath(QStringLiteral("zarvel.lock"))); }

  // A sender that writes what it likes and closes, or stays.
  QLocalSocket* send(const QByteArray& bytes, bool close = true) {
    auto* socket = new QLocalSocket(&senders);
    socket->connectToServer(name());
    EXPECT_TRUE(socket->waitForConnected(1000));
    socket->write(bytes);
    socket->waitForBytesWritten(1000);
    if (close) socket->disconnectFromServer();
    return socket;
  }

  QTemporaryDir dir;
  platform::HandoverServer server;
  QObject senders;
};

TEST_F(HandoverLink, ListensBesideTheLockForItsUserOnly) {
  EXPECT_EQ(name(), dir.filePath(QStringLiteral("zarvel.socket")));
  const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                    QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
  EXPECT_EQ(QFileInfo(name()).permissions() & others, QFile::Permissions());
}

TEST_F(HandoverLink, APathHandedOverArrives) {
  QSignalSpy received(&server, &platform::HandoverServer::pathReceived);
  EXPECT_TRUE(platform::handOver(name(), QStringLiteral("/games/wa/my scheme.wsc")));
  ASSERT_TRUE(received.wait(2000));
  EXPECT_EQ(received.at(0).at(0).toString(), QStringLiteral("/games/wa/my scheme.wsc"));
}

TEST_F(HandoverLink, GarbageAndSilenceAreDroppedAndTheServerGoesOn) {
  QSignalSpy received(&server, &platform::HandoverServer::pathReceived);
  send("\xff\xfe\x00 garbage");
  send("relative.wsc");
  send(QByteArray());
  send("/" + QByteArray(platform::kHandoverLimit + 100, 'x'));
  QLocalSocket* lingering = send("/not/yet/closed.wsc", false);
  QTest::qWait(200);
  EXPECT_EQ(received.count(), 0);

  EXPECT_TRUE(platform::handOver(name(), QStringLiteral("/after/garbage.wsc")));
  ASSERT_TRUE(QTest::qWaitFor([&] { return received.count() == 1; }, 2000));
  EXPECT_EQ(received.at(0).at(0).toString(), QStringLiteral("/after/garbage.wsc"));

  // A sender that takes too long is cut off: what it sent counts for nothing.
  QTest::qWait(platform::kHandoverReceiveMs + 300);
  lingering->disconnectFromServer();
  QTest::qWait(100);
  EXPECT_EQ(received.count(), 1);
}

TEST(HandoverWithoutServer, GivesUpAfterItsTimeout) {
  QTemporaryDir dir;
  QElapsedTimer clock;
  clock.start();
  EXPECT_FALSE(platform::handOver(dir.filePath(QStringLiteral("nobody.socket")),
                                  QStringLiteral("/a.wsc"), 300));
  EXPECT_LT(clock.elapsed(), 2000);
}

}  // namespace
