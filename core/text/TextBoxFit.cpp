#include "TextBoxFit.h"

qsizetype TextBoxLineLimit(TextBoxKind kind) {
  switch (kind) {
    case TextBoxKind::MultiLine: return kMultiLineBoxLineLimit;
    case TextBoxKind::OneLine: return kOneLineBoxLimit;
    case TextBoxKind::ListRow: return kListRowLimit;
  }
  return kOneLineBoxLimit;
}

namespace {

// Where a line of length past the limit is cut: at the limit, or one before
// it where the limit would part a surrogate pair.
qsizetype CutPoint(const QString& text, qsizetype lineStart, qsizetype limit) {
  const qsizetype at = lineStart + limit;
  return text.at(at - 1).isHighSurrogate() ? at - 1 : at;
}

}  // namespace

BoxTextFit FitTextToBox(const QString& text, TextBoxKind kind) {
  const qsizetype limit = TextBoxLineLimit(kind);
  BoxTextFit fit;
  if (text.size() <= limit) {
    fit.shown = text;
    return fit;
  }
  const bool lines = kind == TextBoxKind::MultiLine;
  // Most texts have no line that long: they are handed on shared, not copied.
  QString shown;
  qsizetype copiedUpTo = 0;
  qsizetype start = 0;
  while (start <= text.size()) {
    qsizetype end = text.size();
    if (lines) {
      for (qsizetype i = start; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'\n' || c == u'\r') {
          end = i;
          break;
        }
      }
    }
    if (end - start > limit) {
      const qsizetype cut = CutPoint(text, start, limit);
      shown += QStringView(text).mid(copiedUpTo, cut - copiedUpTo);
      copiedUpTo = end;
      ++fit.cutLines;
      fit.longestCut = qMax(fit.longestCut, end - start);
    }
    start = end + 1;
  }
  if (!fit.cut()) {
    fit.shown = text;
    return fit;
  }
  shown += QStringView(text).mid(copiedUpTo);
  fit.shown = shown;
  return fit;
}
