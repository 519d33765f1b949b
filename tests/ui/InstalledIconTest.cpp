// The icons installed into the desktop's icon theme are the program's own
// icon, drawn at each size: the application menu shows what the title bars
// show. RINGPAD_ICON_UPDATE=1 draws them anew into data/icons after a change
// of the icon.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>

#include "core/ui/ProgramIcon.h"

namespace {

QString InstalledIconPath(int size) {
  return QStringLiteral(RINGPAD_SOURCE_DIR "/data/icons/%1/ringpad.png").arg(size);
}

// The largest difference of one channel between the two pictures; a
// rasteriser of another Qt version may round an edge pixel differently.
int LargestChannelDifference(const QImage& a, const QImage& b) {
  int largest = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
      largest = std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                          std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
    }
  return largest;
}

}  // namespace

TEST(InstalledIcon, EachSizeIsTheProgramIconDrawnAtThatSize) {
  const bool update = qEnvironmentVariableIntValue("RINGPAD_ICON_UPDATE") == 1;
  for (const int size : {16, 32, 48, 64, 128, 256}) {
    const QImage drawn = ProgramIconImage(size).convertToFormat(QImage::Format_ARGB32);
    if (update) {
      QDir().mkpath(QStringLiteral(RINGPAD_SOURCE_DIR "/data/icons/%1").arg(size));
      ASSERT_TRUE(drawn.save(InstalledIconPath(size), "PNG")) << size;
    }
    const QImage installed = QImage(InstalledIconPath(size)).convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(installed.size(), QSize(size, size)) << InstalledIconPath(size).toStdString();
    EXPECT_LE(LargestChannelDifference(drawn, installed), 16) << size;
    // Not an empty picture: the page, its head and its holes are there.
    EXPECT_EQ(qAlpha(installed.pixel(0, 0)), 0) << size;
    EXPECT_EQ(qAlpha(installed.pixel(size / 2, size / 2)), 255) << size;
  }
}
