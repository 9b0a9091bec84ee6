// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QFile>
#include <QFontDatabase>
#include <QImage>
#include <QSet>

#include "resources/ZarvelResources.h"

namespace {

QString picturePath(int slot) { return QStringLiteral(":/weapons/%1.bmp").arg(slot); }

class ZarvelResources : public testing::Test {
 protected:
  static void SetUpTestSuite() { ASSERT_TRUE(loadZarvelResources().isEmpty()); }
};

TEST_F(ZarvelResources, EveryWeaponSlotHasADistinct30By30PictureOf256Colours) {
  QSet<QByteArray> seen;
  for (int slot = 1; slot <= 64; ++slot) {
    if (slot == 45) continue;
    QFile file(picturePath(slot));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "slot " << slot;
    const QByteArray data = file.readAll();
    // BITMAPINFOHEADER's bit count: the file itself is 8 bits per pixel.
    ASSERT_GT(data.size(), 30);
    EXPECT_EQ(data.left(2), QByteArray("BM")) << "slot " << slot;
    EXPECT_EQ(static_cast<unsigned char>(data[28]), 8) << "slot " << slot;

    const QImage image = QImage::fromData(data, "BMP");
    ASSERT_FALSE(image.isNull()) << "slot " << slot;
    EXPECT_EQ(image.size(), QSize(30, 30)) << "slot " << slot;
    EXPECT_EQ(image.format(), QImage::Format_Indexed8) << "slot " << slot;
    seen.insert(QCryptographicHash::hash(data, QCryptographicHash::Sha1));
  }
  EXPECT_EQ(seen.size(), 63);
}

TEST_F(ZarvelResources, SlotWithoutWeaponHasNoPicture) {
  EXPECT_FALSE(QFile::exists(picturePath(45)));
  EXPECT_FALSE(QFile::exists(picturePath(0)));
  EXPECT_FALSE(QFile::exists(picturePath(65)));
}

TEST_F(ZarvelResources, TheWindowsFacesAreThereWithOrWithoutTheSystems) {
  for (const char* file :
       {"LiberationSans-Regular.ttf", "LiberationSans-Bold.ttf", "LiberationMono-Regular.ttf"}) {
    EXPECT_TRUE(QFile::exists(QStringLiteral(":/fonts/") + QLatin1String(file))) << file;
  }
  EXPECT_TRUE(QFontDatabase::styles(QStringLiteral("Liberation Sans")).contains(u"Regular"));
  EXPECT_TRUE(QFontDatabase::styles(QStringLiteral("Liberation Sans")).contains(u"Bold"));
  EXPECT_TRUE(QFontDatabase::styles(QStringLiteral("Liberation Mono")).contains(u"Regular"));
}

TEST_F(ZarvelResources, PicturesAreReadByTheFormatTheirNamesGive) {
  EXPECT_EQ(zarvelPictureSize(picturePath(1)), QSize(30, 30));
  EXPECT_EQ(zarvelPicture(picturePath(64)).size(), QSize(30, 30));
  EXPECT_EQ(zarvelPicture(QStringLiteral(":/icon/zarvel.png")).size(), QSize(64, 64));
  EXPECT_TRUE(zarvelPicture(picturePath(45)).isNull());
}

TEST_F(ZarvelResources, IconIsASquareImage) {
  const QImage icon(QStringLiteral(":/icon/zarvel.png"));
  ASSERT_FALSE(icon.isNull());
  EXPECT_EQ(icon.width(), icon.height());
  EXPECT_GE(icon.width(), 32);
}

}  // namespace
