// The update that adds to a PDF's text layer what Qt's writer leaves out,
// read back with poppler: objects are found through the file's
// cross-reference table, never by their bytes, so a picture or a font
// program that holds "12 0 obj" stands for nothing.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QFont>
#include <QGlyphRun>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QRawFont>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "PdfReadBack.h"
#include "core/print/PdfTextLayer.h"

namespace {

const QString kLayerText = QStringLiteral("𩸽定食");

struct LayerPdfRun {
  QString text;
  bool clean = false;  // pdfinfo and pdftotext read it without a complaint
};

LayerPdfRun ReadWithPoppler(const QString& path) {
  LayerPdfRun run;
  run.clean = true;
  for (const QString& tool : {QStringLiteral("pdfinfo"), QStringLiteral("pdftotext")}) {
    QProcess process;
    QStringList arguments{path};
    if (tool == QLatin1String("pdftotext")) arguments << QStringLiteral("-");
    process.start(tool, arguments);
    process.waitForFinished(-1);
    const QByteArray complaints = process.readAllStandardError();
    if (process.exitCode() != 0 || !complaints.isEmpty()) {
      run.clean = false;
      ADD_FAILURE() << tool.toStdString() << " on " << path.toStdString() << ": " << complaints.toStdString();
    }
    if (tool == QLatin1String("pdftotext")) run.text = QString::fromUtf8(process.readAllStandardOutput());
  }
  return run;
}

// A page drawn as the surface draws it: a picture, then the text in one
// face, its glyphs noted in the layer as the surface notes them.
QByteArray DrawLayerPage(PdfTextLayer& layer, const QImage& picture) {
  layer.clear();
  const QRawFont face = QRawFont::fromFont(QFont(QStringLiteral("IPAGothic"), 14));
  EXPECT_TRUE(face.isValid());
  const QList<quint32> glyphs = face.glyphIndexesForString(kLayerText);
  QList<QPointF> positions;
  qreal x = 0;
  for (const QPointF advance : face.advancesForGlyphIndexes(glyphs)) {
    positions << QPointF(x, 0);
    x += advance.x();
  }
  QGlyphRun run;
  run.setRawFont(face);
  run.setGlyphIndexes(glyphs);
  run.setPositions(positions);
  layer.noteDrawn({run}, kLayerText);

  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  {
    QPdfWriter writer(&buffer);
    QPainter painter(&writer);
    if (!picture.isNull()) painter.drawImage(QRect(0, 0, 2000, 2000), picture);
    painter.drawGlyphRun(QPointF(200, 3000), run);
  }
  return buffer.data();
}

// The Type0 fonts' names in a file as Qt writes them.
QList<QByteArray> Type0Names(const QByteArray& pdf) {
  QList<QByteArray> names;
  static const QRegularExpression name(QStringLiteral("/Subtype /Type0\\s+/BaseFont /([^\\s/]+)"));
  for (auto it = name.globalMatch(QString::fromLatin1(pdf)); it.hasNext();) names << it.next().captured(1).toLatin1();
  return names;
}

class PdfTextLayerUpdateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!PopplerAvailable()) GTEST_SKIP() << "poppler-utils are not installed";
    ASSERT_TRUE(folder_.isValid());
  }
  QString save(const QByteArray& bytes, const char* name) {
    const QString path = folder_.filePath(QString::fromLatin1(name));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
    return path;
  }
  QTemporaryDir folder_;
};

// A photo whose bytes hold objects of their own, a second font of the very
// face among them, was taken for part of the file: the face then had two
// subsets to choose from and kept the gap, and 𩸽 read as nothing.
TEST_F(PdfTextLayerUpdateTest, APictureHoldingObjectsStandsForNothing) {
  PdfTextLayer layer;
  const QList<QByteArray> faces = Type0Names(DrawLayerPage(layer, {}));
  ASSERT_EQ(faces.size(), 1);
  // Qt's writer keeps a picture's comment in the JPEG it embeds, bytes as
  // they are, as a camera's or an editor's comment is kept.
  QByteArray false_;
  for (int number = 1; number <= 40; ++number)
    false_ += "\nendobj\n" + QByteArray::number(number) + " 0 obj\n<< /Type /Font /Subtype /Type0 /BaseFont /" +
              faces[0] + " /DescendantFonts [" + QByteArray::number(number) + " 0 R] /ToUnicode " +
              QByteArray::number(number) + " 0 R >>\nendobj\n";
  QImage photo(64, 64, QImage::Format_RGB32);
  for (int y = 0; y < photo.height(); ++y)
    for (int x = 0; x < photo.width(); ++x) photo.setPixel(x, y, qRgb(x * 4, y * 4, (x * y) & 255));
  photo.setText(QStringLiteral("Comment"), QString::fromLatin1(false_));
  const QByteArray pdf = DrawLayerPage(layer, photo);
  ASSERT_TRUE(pdf.contains("\n7 0 obj\n<< /Type /Font /Subtype /Type0")) << "the picture does not hold the objects";
  ASSERT_TRUE(layer.hasMissingText());

  const QByteArray done = layer.completed(pdf);
  ASSERT_GT(done.size(), pdf.size());
  EXPECT_TRUE(done.startsWith(pdf)) << "the bytes as written stay";
  const LayerPdfRun read = ReadWithPoppler(save(done, "photo.pdf"));
  EXPECT_TRUE(read.clean);
  EXPECT_TRUE(read.text.contains(kLayerText)) << read.text.toStdString();
  // As written, the writer's gap was there.
  EXPECT_FALSE(ReadWithPoppler(save(pdf, "as-written.pdf")).text.contains(kLayerText));
  // A file completed once has nothing left to add.
  EXPECT_EQ(layer.completed(done), done);
}

// A file with an identity keeps it in the update's trailer, where readers
// look for it last.
TEST_F(PdfTextLayerUpdateTest, TheUpdateKeepsTheFilesIdentity) {
  PdfTextLayer layer;
  QByteArray pdf = DrawLayerPage(layer, {});
  const QByteArray id = "/ID [<0123456789ABCDEF0123456789ABCDEF> <FEDCBA9876543210FEDCBA9876543210>]";
  const qsizetype trailerEnd = pdf.indexOf(">>", pdf.lastIndexOf("trailer"));
  ASSERT_GT(trailerEnd, 0);
  pdf.insert(trailerEnd, id + "\n");  // the table before it keeps its offsets
  const QByteArray done = layer.completed(pdf);
  ASSERT_GT(done.size(), pdf.size());
  EXPECT_TRUE(done.mid(done.lastIndexOf("trailer")).contains(id)) << done.mid(pdf.size()).toStdString();
  const LayerPdfRun read = ReadWithPoppler(save(done, "identity.pdf"));
  EXPECT_TRUE(read.clean);
  EXPECT_TRUE(read.text.contains(kLayerText));
}

// A file the update cannot read through its table is left as written, and
// so is the file on disk.
TEST_F(PdfTextLayerUpdateTest, AFileItCannotReadIsLeftAsWritten) {
  PdfTextLayer layer;
  const QByteArray pdf = DrawLayerPage(layer, {});
  ASSERT_GT(layer.completed(pdf).size(), pdf.size());
  const qsizetype startxref = pdf.lastIndexOf("startxref");
  const qsizetype table = pdf.lastIndexOf("\nxref\n") + 1;
  QByteArray wrongOffset = pdf;
  wrongOffset.replace(startxref, pdf.size() - startxref, "startxref\n" + QByteArray::number(table + 3) + "\n%%EOF\n");
  // Bytes put in after the header: the table is found, every object lies
  // 5 bytes beyond where it says.
  QByteArray shifted = pdf;
  shifted.replace(startxref, pdf.size() - startxref, "startxref\n" + QByteArray::number(table + 5) + "\n%%EOF\n");
  shifted.insert(pdf.indexOf('\n') + 1, "%abc\n");
  QByteArray overflowing = pdf;
  overflowing.replace(table, pdf.indexOf('\n', table + 5) - table, "xref\n0 99999999999");
  const struct {
    const char* what;
    QByteArray bytes;
  } cases[] = {
      {"cut short", pdf.left(pdf.size() / 2)},
      {"without its end", pdf.left(startxref)},
      {"startxref off the table", wrongOffset},
      {"objects moved", shifted},
      {"a table larger than the file", overflowing},
      {"no table where startxref points", QByteArray(pdf).replace(table, 4, "XREF")},
      {"no PDF at all", QByteArray("%PDF-1.4\n1 0 obj\n<< /Type /Catalog >>\nendobj\ntrailer\n<< /Size 2 >>\n%%EOF\n")},
      {"empty", QByteArray()},
  };
  for (const auto& c : cases) EXPECT_TRUE(layer.completed(c.bytes) == c.bytes) << c.what;

  const QString path = save(pdf.left(pdf.size() / 2), "cut.pdf");
  EXPECT_TRUE(layer.completeFile(path));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), pdf.left(pdf.size() / 2));
}

// On disk the file is completed where it lies.
TEST_F(PdfTextLayerUpdateTest, AFileOnDiskIsCompleted) {
  PdfTextLayer layer;
  const QByteArray pdf = DrawLayerPage(layer, {});
  const QString path = save(pdf, "disk.pdf");
  ASSERT_TRUE(layer.completeFile(path));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), layer.completed(pdf));
  EXPECT_TRUE(ReadWithPoppler(path).text.contains(kLayerText));
}

}  // namespace
