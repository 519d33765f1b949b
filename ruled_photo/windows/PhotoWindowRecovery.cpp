// The photo window's recovery copy: a picture with its title, text and
// options that was not saved (a pasted or turned picture included), kept
// when the program is ended from outside, and at the next start shown again
// and saved with the save command.
#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>

#include "PhotoSidecar.h"
#include "PhotoWindow.h"
#include "core/platform/MessageBox.h"
#include "core/platform/TextLines.h"
#include "core/text/StringHelpers.h"

namespace {
const QString kPictureKey = QStringLiteral("picture");  // PNG, base64
const QString kStretchedKey = QStringLiteral("stretched");
const QString kTitleKey = QStringLiteral("title");
const QString kTextKey = QStringLiteral("text");
const QString kOptionsKey = QStringLiteral("options");  // fit, scale, anchor, picture only
}  // namespace

std::optional<RecoveryCopy> PhotoWindow::unsavedWork() const {
  if (!PhotoChanged()) return std::nullopt;
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  // Only a picture without the memory to encode it has no copy.
  if (!SavedPicture.save(&buffer, "PNG")) return std::nullopt;
  const QStringList now = photoNow();
  RecoveryCopy copy;
  copy.windowName = QStringLiteral("写真帳");
  // Before a picture is read or saved the window knows only a folder.
  if (QFileInfo(CurrentPicturePath).isFile()) copy.dataFile = CurrentPicturePath;
  const QString title = now.value(1);
  const QString text = now.value(2);
  copy.excerpt = RecoveryExcerpt({title}, {}, 1) + kCrLf + RecoveryExcerpt(text.split(kCrLf), {}, 2);
  copy.setField(kPictureKey, QString::fromLatin1(png.toBase64()));
  copy.setField(kStretchedKey, Stretched ? QStringLiteral("1") : QStringLiteral("0"));
  copy.setField(kTitleKey, title);
  copy.setField(kTextKey, text);
  copy.setField(kOptionsKey, now.mid(3).join(u','));
  return copy;
}

QStringList PhotoWindow::SavedPhotoFiles(const QString& picturePath) {
  QStringList files{picturePath};
  // A title or text changed meanwhile is as much the user's as the picture.
  if (const QString sidecar = PhotoSidecarPath(picturePath); !sidecar.isEmpty()) files << sidecar;
  return files;
}

bool PhotoWindow::takeRecoveredWork(const RecoveryCopy& copy) {
  const QImage picture =
      QImage::fromData(QByteArray::fromBase64(copy.field(kPictureKey).toLatin1(), QByteArray::AbortOnBase64DecodingErrors),
                       "PNG");
  if (picture.isNull()) {
    platform::ShowMessage(QStringLiteral("復元用のコピーの画像を読み込めませんでした。\r\nコピーはそのまま残します。"),
                          platform::MsgButtons::Ok, platform::MsgIcon::Exclamation);
    return false;
  }
  if (!copy.dataFile.isEmpty()) CurrentPicturePath = copy.dataFile;
  setPicture(picture, copy.field(kStretchedKey) == QLatin1String("1"));
  PhotoSidecar kept{.hasTitle = true, .title = copy.field(kTitleKey), .text = copy.field(kTextKey)};
  const QStringList options = copy.field(kOptionsKey).split(u',');
  const auto index = [&options](qsizetype i, int count) {
    bool ok = false;
    const int value = options.value(i).toInt(&ok);
    return ok && value >= 0 && value < count ? value : PhotoSidecar::kUnchanged;
  };
  kept.fit = index(0, kPhotoFitCount);
  kept.scale = index(1, kPhotoScaleCount);
  kept.anchor = index(2, kPhotoAnchorCount);
  kept.pictureOnly = index(3, 2);
  applySidecar(kept, copy.path);
  cuts_.TellCuts();
  // savedPhoto_ stays what was last saved: the picture is the window's unsaved work.
  return true;
}
