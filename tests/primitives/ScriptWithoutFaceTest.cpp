// Text of a script no installed face shapes (Devanagari, Tamil, Khmer beside
// the IPA faces): Qt looks through every installed face for one at each
// size, so a memo line of Hindi fitted at a dozen sizes took seconds. Once
// the shaper has given a script to its stand-in, the next text of it is
// placed without asking, and prints exactly as the shaper's layout did.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "core/print/FontMapping.h"
#include "core/print/SurfaceFont.h"

namespace {

const QString kFace = QStringLiteral("ＭＳ ゴシック");
// Enough pixels to the millimetre that a glyph a hair away shows.
constexpr double kPixelsPerMm = 12;

struct Drawing {
  double width = 0;
  QStringList unprintable;
  QImage image;
};

Drawing DrawnBy(const SurfaceFont& font, const QString& text) {
  Drawing d;
  d.width = font.horizontalAdvance(text);
  d.image = QImage(int(d.width) + 40, int(font.height() * 2) + 8, QImage::Format_RGB32);
  d.image.fill(Qt::white);
  QPainter painter(&d.image);
  painter.setPen(Qt::black);
  d.unprintable = font.draw(painter, QPointF(4, 4), text);
  return d;
}

TEST(ScriptWithoutFaceTest, ATextOfAScriptNoFaceShapesIsPlacedWithoutTheShaperAsTheShaperPlacedIt) {
  struct Case {
    const char* name;
    QString text;
    bool withoutShaper;  // false: another face or direction takes part, the shaper places it
  } cases[] = {
      {"Devanagari alone", u"कि हिन्दी"_qs, true},
      {"Japanese on both sides", u"会議 कि हिन्दी 東京"_qs, true},
      {"blanks and digits before it join its run", u" １２क３"_qs, true},
      {"Latin between", u"AकB "_qs, true},
      {"a blank after Japanese stays with it", u"漢 क"_qs, true},
      {"punctuation and a cut mark in its run", u"क。字…த"_qs, true},
      {"three scripts without a face", u"தமிழ் ខ្មែរ हिन्दी"_qs, true},
      {"a long-vowel mark and full-width forms", u"ー क ー（ＡＢ）"_qs, true},
      {"its vowel sign and virama", u"क्षि"_qs, true},
      {"a combining accent on its letter", u"क\u0301x"_qs, false},
      {"its vowel sign on a kanji", u"漢\u093Fx"_qs, false},
      {"beside Arabic", u"हिन्दी عربي"_qs, false},
      {"beside a character of a fallback face", u"𠮷 हिन्दी"_qs, false},
      {"beside Thai", u"हिन्दी ไทย"_qs, false},
  };
  for (const double points : {4.0, 6.3, 10.0, 10.5, 23.0}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(points) + " pt");
      ForgetScriptsWithoutFace();
      const SurfaceFont first(MakeSurfaceFont(kFace, points, false), kPixelsPerMm);
      const Drawing shaped = DrawnBy(first, c.text);
      const SurfaceFont next(MakeSurfaceFont(kFace, points, false), kPixelsPerMm);
      const qint64 before = ShapedTexts();
      const Drawing placed = DrawnBy(next, c.text);
      EXPECT_EQ(placed.width, shaped.width);
      EXPECT_EQ(placed.unprintable, shaped.unprintable);
      EXPECT_TRUE(placed.image == shaped.image);
      if (c.withoutShaper) {
        EXPECT_EQ(ShapedTexts(), before);
      }
    }
  }
}

// The printed-text fuzzer's slowest kind of input: scripts no face holds
// mixed with Japanese, fitted at many sizes. The shaper is asked at the
// first size only.
TEST(ScriptWithoutFaceTest, ScriptsWithoutFaceAreShapedAtTheFirstSizeOnly) {
  ForgetScriptsWithoutFace();
  const QStringList texts{u"会議 कि हिन्दी"_qs, u"தமிழ் 東京"_qs, u"ខ្មែរ 打合せ"_qs, u"予定 हिन्दी தமிழ் ខ្មែរ"_qs};
  qint64 atFirstSize = 0;
  for (int step = 0; step < 16; ++step) {
    const double points = 4 + step * 1.25;
    SCOPED_TRACE(points);
    const SurfaceFont font(MakeSurfaceFont(kFace, points, false), kPixelsPerMm);
    const qint64 before = ShapedTexts();
    for (const QString& text : texts) {
      EXPECT_GT(font.horizontalAdvance(text), 0);
      EXPECT_FALSE(DrawnBy(font, text).unprintable.isEmpty());
    }
    if (step == 0)
      atFirstSize = ShapedTexts() - before;
    else
      EXPECT_EQ(ShapedTexts() - before, 0);
  }
  EXPECT_GT(atFirstSize, 0);
}

}  // namespace
