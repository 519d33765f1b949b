#include "AddressCsvImport.h"

#include <QDate>
#include <map>
#include <QSet>
#include <QRegularExpression>

#include "AddressFlags.h"
#include "AddressImportSynonyms.h"
#include "AddressSortKey.h"
#include "AddressTextConversions.h"
#include "ReadingKeys.h"
#include "core/platform/Codec.h"
#include "core/text/JapaneseText.h"
#include "core/text/PhoneNumberForm.h"
#include "core/text/StringHelpers.h"
#include "core/text/TypedNumbers.h"

namespace {

constexpr int kKeyPartBytes = 20;

// A value whose kind the column beside it says in each line.
bool IsLabelledValue(ImportPart part) {
  return part == ImportPart::LabelledPhone || part == ImportPart::LabelledMail || part == ImportPart::LabelledWebsite;
}

// A web address's label that says no more than the book's one web field
// does: none, home or work, or that it is a home page.
bool IsPlainWebsiteLabel(const QString& label) {
  if (AddressLabelKind(label) != AddressKind::Other) return true;
  const QString upper = ToHalfWidthKana(label).toUpper().remove(u' ');
  return upper == QStringLiteral("HOMEPAGE") || upper == QStringLiteral("ﾎｰﾑﾍﾟｰｼﾞ");
}

// Fields that join several columns: text that reads on with a blank. The
// others hold one number, address or code each.
bool JoinsColumns(int field) {
  switch (field) {
    case kFieldKana: case kFieldName: case kFieldHandle: case kFieldKaisyaName: case kFieldAddress1:
    case kFieldAddress2: case kFieldBikou: case kFieldBikou2: case kFieldBikou3: case kFieldPost:
    case kFieldKaisyaAddress1: case kFieldKaisyaAddress2:
      return true;
    default:
      return false;
  }
}

QString CategoryOf(const QString& value) {
  const QString word = TrimBlanks(value).toUpper();
  if (word == QStringLiteral("TRUE") || word == QStringLiteral("1")) return QStringLiteral("私用");
  if (word == QStringLiteral("FALSE")) return QStringLiteral("仕事");
  return value;
}

bool AllDigits(const QString& text) {
  for (QChar c : text)
    if (c < u'0' || c > u'9') return false;
  return !text.isEmpty();
}

// A reading made of the first character of a name or nickname, when that
// character is one a reading can hold (half-width once converted).
QString InitialReading(const QString& text) {
  if (text.isEmpty()) return QString();
  const qsizetype len = text.at(0).isHighSurrogate() && text.size() > 1 ? 2 : 1;
  const QString initial = ToHalfWidthKana(text.left(len).toUpper());
  return platform::SjisByteLength(initial) == initial.size() ? initial : QString();
}

// The components of a vCard value: split at ";" but not at "\;", with
// "\," and "\;" read as the characters.
QStringList VCardComponents(const QString& value) {
  QStringList out{QString()};
  for (qsizetype i = 0; i < value.size(); ++i) {
    const QChar c = value.at(i);
    if (c == u'\\' && i + 1 < value.size() && (value.at(i + 1) == u';' || value.at(i + 1) == u',')) {
      out.last() += value.at(++i);
    } else if (c == u';') {
      out << QString();
    } else {
      out.last() += c;
    }
  }
  for (QString& part : out) part = TrimBlanks(part);
  return out;
}

constexpr int kPartCount = static_cast<int>(ImportPart::Groups) + 1;

// The values of one field of the entry, by the part each is.
struct FieldParts {
  QStringList byPart[kPartCount];
  void add(ImportPart part, const QString& value) {
    const QString trimmed = TrimBlanks(value);
    if (!trimmed.isEmpty()) byPart[static_cast<int>(part)] << trimmed;
  }
  const QStringList& of(ImportPart part) const { return byPart[static_cast<int>(part)]; }
  void merge(const FieldParts& other) {
    for (int p = 0; p < kPartCount; ++p) byPart[p] << other.byPart[p];
  }
  bool empty() const {
    for (const QStringList& values : byPart)
      if (!values.isEmpty()) return false;
    return true;
  }
};

// A name or its reading: surname, given name, middle name, whatever order
// the file's columns are in; the name written whole only where the parts
// are empty. A whole name that says something else than the parts (a
// display name beside the name's parts) is given back in `other`.
QString ComposedName(const FieldParts& p, QStringList& other) {
  const QStringList parts = p.of(ImportPart::Surname) + p.of(ImportPart::Given) + p.of(ImportPart::Middle);
  if (parts.isEmpty()) return (p.of(ImportPart::WholeName) + p.of(ImportPart::None)).join(u' ');
  // Compared as a reading is kept, so that たなか is ﾀﾅｶ and 山田　太郎 山田 太郎.
  const auto squeezed = [](const QString& text) { return HalfWidthReading(text).remove(u' '); };
  for (const QString& whole : p.of(ImportPart::WholeName))
    if (squeezed(whole) != squeezed(parts.join(QString()))) other << whole;
  return (parts + p.of(ImportPart::None)).join(u' ');
}

bool IsLatin(const QStringList& parts) {
  for (const QString& part : parts)
    for (QChar c : part)
      if (c.unicode() >= 0x3000) return false;
  return true;
}

// Parts of a Japanese address written one after the other, as the address
// is written, no text twice: a part that holds all that comes before it
// (a street column holding the whole address, 東京都港区六本木, beside the
// 都道府県 and 市区町村 columns) replaces it, and a part that begins with
// what the line ends with, from the start of a part or of a whole unit
// (港区六本木 after 東京都港区, 北区梅田 after 大阪府大阪市北区), is
// written on from there.
QString JapaneseAddress(const QStringList& parts) {
  static const QString units = QStringLiteral("都道府県市区町村郡");
  QString line;
  QList<qsizetype> starts;  // where each part written begins in the line
  for (const QString& part : parts) {
    if (line.isEmpty() || part.contains(line)) {
      line = part;
      starts = {0};
      continue;
    }
    // Where the line's end may be repeated from: a part's start, or just
    // after a unit's mark, leaving a whole unit of two characters or more
    // (市 alone after 京都市 is 市役所前's, not the city again).
    QList<qsizetype> from;
    for (qsizetype at = 0; at < line.size(); ++at) {
      if (starts.contains(at)) from << at;
      else if (at > 0 && units.contains(line.at(at - 1)) && line.size() - at >= 2) from << at;
    }
    bool joined = false;
    for (const qsizetype at : from) {
      if (part.startsWith(line.mid(at))) {
        line = line.left(at) + part;
        while (!starts.isEmpty() && starts.last() > at) starts.removeLast();
        if (!starts.contains(at)) starts << at;
        joined = true;
        break;
      }
    }
    if (joined) continue;
    starts << line.size();
    line += part;
  }
  return line;
}

void FormattedAddressLines(const QString& text, QString& first, QString& second);

// The two lines of an address from its parts: a Japanese address from the
// prefecture down to the street, the building on the second line; a country
// other than Japan is kept, first as Japanese writes it, last after an
// address written in Latin letters, which runs from the street up.
void ComposeAddress(const FieldParts& line1, const FieldParts& line2, QString& first, QString& second) {
  // A formatted address repeats the parts beside it: it stands for the
  // address only where they are empty.
  const QStringList formatted = line1.of(ImportPart::FormattedAddress);
  if (!formatted.isEmpty()) {
    bool parts = !line2.empty();
    for (int p = 0; p < kPartCount; ++p)
      if (p != static_cast<int>(ImportPart::FormattedAddress) && !line1.byPart[p].isEmpty()) parts = true;
    if (!parts) {
      FormattedAddressLines(formatted.join(QStringLiteral("\\n")), first, second);
      return;
    }
  }
  const QStringList street = line1.of(ImportPart::Street) + line1.of(ImportPart::None);
  const QStringList building = line2.of(ImportPart::Building) + line2.of(ImportPart::None);
  const QString country = line1.of(ImportPart::Country).join(u' ');
  const QStringList region = line1.of(ImportPart::Prefecture) + line1.of(ImportPart::City);
  if (!IsLatin(region + street + building)) {
    QStringList parts = line1.of(ImportPart::Prefecture) + line1.of(ImportPart::City) + street;
    first = JapaneseAddress(parts);
    if (!country.isEmpty() && !IsJapanCountry(country)) first = country + u' ' + first;
    second = building.join(u' ');
    return;
  }
  first = street.join(u' ');
  QStringList rest = building;
  rest << line1.of(ImportPart::City) << line1.of(ImportPart::Prefecture);
  if (!country.isEmpty() && !(IsJapanCountry(country) && rest.isEmpty() && first.isEmpty())) rest << country;
  rest.removeAll(QString());
  second = rest.join(QStringLiteral(", "));
}

// Where a column of the given meaning goes among the fields not yet taken:
// its own field, or, when later choices are open, the next its meaning
// allows. A field that joins columns takes every column whose own it is.
int ChooseField(const ImportColumnMeaning& meaning, QSet<int>& taken, bool laterChoices) {
  for (qsizetype i = 0; i < meaning.fields.size() && (i == 0 || laterChoices); ++i) {
    const int field = meaning.fields.at(i);
    const bool joins = i == 0 && (JoinsColumns(field) || meaning.part != ImportPart::None);
    if (joins || !taken.contains(field)) {
      taken.insert(field);
      return field;
    }
  }
  return 0;
}

// The lines of an address written as one text (a phone's formatted
// address): the first line, the rest after it; a line that is only the
// postal code is put before the first as a 〒 so that it is taken out as
// any address's is, and a last line that is Japan is left out.
void FormattedAddressLines(const QString& text, QString& first, QString& second) {
  static const QRegularExpression breaks(QStringLiteral("\\r\\n|\\n|\\r|\\\\n"));
  QStringList lines;
  QString code;
  for (const QString& raw : text.split(breaks)) {
    QString line = TrimBlanks(raw);
    if (line.isEmpty() || IsJapanCountry(line)) continue;
    QString rest = line;
    const QString lineCode = TakePostalCodeFromAddress(rest);
    if (!lineCode.isEmpty() && TrimBlanks(rest).isEmpty() && code.isEmpty()) {
      code = lineCode;
      continue;
    }
    lines << line;
  }
  const QString separator = IsLatin(lines) ? QStringLiteral(", ") : QStringLiteral(" ");
  first = lines.value(0);
  second = lines.mid(1).join(separator);
  if (!code.isEmpty()) first = QStringLiteral("〒") + code + u' ' + first;
}

// Several names of one household in one cell: 花子、一郎 or 花子・一郎. A
// name of katakana only with ・ in it is one foreign name (ジョン・スミス).
QStringList JointNamesOf(const QString& cell) {
  static const QRegularExpression commas(QStringLiteral("[、，,]"));
  QStringList names;
  for (const QString& part : cell.split(commas)) {
    const QStringList dotted = part.split(u'・');
    bool katakana = true;
    for (QChar c : part)
      if (!(c == u'・' || (c.unicode() >= 0x30A0 && c.unicode() <= 0x30FF) || c.isSpace())) katakana = false;
    for (const QString& name : katakana ? QStringList{part} : dotted)
      if (!TrimBlanks(name).isEmpty()) names << TrimBlanks(name);
  }
  return names;
}

// The field as the entry editor names it, for the messages.
QString FieldCaption(int field) {
  switch (field) {
    case kFieldTel: return QStringLiteral("電話");
    case kFieldJitaku: return QStringLiteral("自宅電話");
    case kFieldKaisyaTel: return QStringLiteral("会社ＴＥＬ");
    case kFieldKaisyaFax: return QStringLiteral("会社ＦＡＸ");
    case kFieldYobi: return QStringLiteral("予備");
    case kFieldKaisyaZip: return QStringLiteral("会社〒");
    default: return QStringLiteral("〒");
  }
}

bool IsPhoneField(int field) {
  return field == kFieldTel || field == kFieldJitaku || field == kFieldKaisyaTel || field == kFieldKaisyaFax;
}

QString AsciiDigitsOf(const QString& text) {
  QString out;
  for (QChar c : text)
    if (c.isDigit()) out += QChar(u'0' + c.digitValue());
  return out;
}

// Whether every word of an address written as one text is in what the
// entry holds of it (the country Japan aside): then it says nothing more.
bool SaysNoMoreThan(const QString& formatted, const QString& held) {
  static const QRegularExpression gaps(QStringLiteral("[\\s,、，\u3000]+|\\\\n"));
  for (QString word : formatted.split(gaps, Qt::SkipEmptyParts)) {
    if (word.startsWith(QChar(0x3012))) word.remove(0, 1);
    if (!word.isEmpty() && !held.contains(word) && !IsJapanCountry(word)) return false;
  }
  return true;
}

QString OneLineText(QString text) {
  static const QRegularExpression breaks(QStringLiteral("\\r\\n|\\n|\\r|\\\\n"));
  return TrimBlanks(text.replace(breaks, QStringLiteral(" ")));
}

// One of a contact's several addresses: its postal code and its two lines,
// gathered by part.
struct AddressParts {
  FieldParts zip;
  FieldParts line1;
  FieldParts line2;
  bool empty() const { return zip.empty() && line1.empty() && line2.empty(); }
};

// Such an address as one line, as the remarks keep it: 〒 first, then the
// address as it is written; the address written as one text where it says
// more than the parts.
QString AddressPartsText(const AddressParts& a) {
  QString first, second;
  ComposeAddress(a.line1, a.line2, first, second);
  const QString zip = NormalizePhoneChars(a.zip.of(ImportPart::None).join(u' '));
  QStringList words;
  if (!zip.isEmpty() && !first.startsWith(QChar(0x3012))) words << QStringLiteral("〒") + zip;
  words << first << second;
  words.removeAll(QString());
  QString text = OneLineText(words.join(u' '));
  const QString parts = text;
  for (const QString& whole : a.line1.of(ImportPart::FormattedAddress)) {
    if (SaysNoMoreThan(whole, parts + u' ' + a.line1.of(ImportPart::Country).join(u' '))) continue;
    // The one text that holds every word of the other, else both.
    const QString formatted = OneLineText(whole);
    if (parts.isEmpty() || SaysNoMoreThan(parts, formatted)) text = formatted;
    else text += QStringLiteral(" ／ ") + formatted;
  }
  return text;
}

}  // namespace

QString TakePostalCodeFromAddress(QString& addressLine) {
  // 〒 (or the 〶 some fonts give) and the code; without the mark only a
  // code written as postal codes are, with its dash, and set off by a blank.
  static const QRegularExpression marked(
      QStringLiteral("^[\\s\u3000]*[\u3012\u3036][\\s\u3000]*([0-9０-９]{3})[-－‐−ー―ｰ]?([0-9０-９]{4})(?![0-9０-９])[\\s\u3000]*"));
  static const QRegularExpression bare(
      QStringLiteral("^[\\s\u3000]*([0-9０-９]{3})[-－‐−ー―ｰ]([0-9０-９]{4})(?:[\\s\u3000]+|$)"));
  // Most lines begin with the prefecture: they are not matched at all.
  qsizetype at = 0;
  while (at < addressLine.size() && addressLine.at(at).isSpace()) ++at;
  if (at == addressLine.size()) return {};
  const QChar head = addressLine.at(at);
  if (!head.isDigit() && head != QChar(0x3012) && head != QChar(0x3036)) return {};
  QRegularExpressionMatch m = marked.match(addressLine);
  if (!m.hasMatch()) m = bare.match(addressLine);
  if (!m.hasMatch()) return {};
  const QString code = AsciiDigitsOf(m.captured(1)) + u'-' + AsciiDigitsOf(m.captured(2));
  addressLine = TrimBlanks(addressLine.mid(m.capturedEnd()));
  return code;
}

RestoredZero RestorePostalCodeZero(const QString& code) {
  const QString digits = TrimBlanks(code);
  if (digits.size() != 6 || AsciiDigitsOf(digits) != digits) return {};
  // No postal code has six digits: one that began with 0 (Hokkaido's) and
  // was read as a number.
  return {QStringLiteral("0") + digits.left(2) + u'-' + digits.mid(2), true};
}

RestoredZero RestorePhoneZero(const QString& number, bool dashed) {
  const QString digits = TrimBlanks(number);
  if ((digits.size() != 9 && digits.size() != 10) || AsciiDigitsOf(digits) != digits || digits.startsWith(u'0')) return {};
  const QString two = digits.left(2);
  const QString restored = u'0' + digits;
  // Written as the file writes its other numbers: split where the digits
  // say for certain where, else as one run.
  const QString shown = dashed ? DashedPhoneNumber(restored) : restored;
  if (digits.size() == 10) {
    // Eleven digits with the 0: 0800, mobiles, IP and M2M numbers.
    if (digits.startsWith(QStringLiteral("800")) || two == QStringLiteral("90") || two == QStringLiteral("80") ||
        two == QStringLiteral("70") || two == QStringLiteral("50") || two == QStringLiteral("20"))
      return {shown, true};
    return {digits, false};
  }
  // Ten digits with the 0: a fixed line, 0120 and 0570; none begins with
  // the digits of a mobile's or an IP telephone's number.
  if (two == QStringLiteral("90") || two == QStringLiteral("80") || two == QStringLiteral("70") ||
      two == QStringLiteral("50") || two == QStringLiteral("20") || two == QStringLiteral("60"))
    return {digits, false};
  return {shown, true};
}

bool WritesNumbersSplit(const QList<QStringList>& records, const AddressImportColumns& columns) {
  int split = 0;
  int runs = 0;
  for (const QStringList& fields : records) {
    for (int col = 1; col <= fields.size() && col <= columns.map.size(); ++col) {
      const int field = columns.map.at(col - 1);
      if (!IsPhoneField(field)) continue;
      QString cell = fields.at(col - 1);
      if (!columns.prefix.isEmpty() && cell.startsWith(columns.prefix)) cell.remove(0, columns.prefix.size());
      for (const QString& value : cell.split(QStringLiteral(":::"))) {
        const QString number = NormalizePhoneChars(value);
        if (number.contains(u'-') || number.contains(u'(')) {
          ++split;
        } else if (number.size() >= 10 && number.startsWith(u'0') && AsciiDigitsOf(number) == number) {
          // Only a whole number counts: one that lost its 0 says nothing.
          ++runs;
        }
      }
    }
  }
  return split >= runs;
}

int ImportHeaderScore(const QString& line) {
  if (!HoldsCsvSeparator(line)) return 0;
  const AddressImportColumns columns = AddressImportColumns::FromHeader(line);
  return columns.namesTelephone && columns.knownHeadings >= 1 ? columns.knownHeadings : 0;
}

bool IsAddressImportHeader(const QString& line) { return ImportHeaderScore(line) > 0; }

int FindImportHeader(const QStringList& topLines) {
  int best = -1;
  int bestScore = 0;
  for (qsizetype i = 0; i < topLines.size(); ++i) {
    const int score = ImportHeaderScore(topLines.at(i));
    if (score > bestScore) {
      best = int(i);
      bestScore = score;
    }
  }
  return best;
}

AddressImportColumns AddressImportColumns::FromHeader(const QString& headerLine) {
  AddressImportColumns columns;
  columns.separator = CsvSeparatorOf(headerLine);
  QStringList headings = ReadCsvLine(headerLine, columns.separator).fields.mid(0, kImportMaxColumns);

  const QString first = TrimBlanks(headings.value(0)).left(1);
  bool common = !first.isEmpty();
  for (const QString& heading : headings) {
    const QString trimmed = TrimBlanks(heading);
    if (!trimmed.isEmpty() && !trimmed.startsWith(first)) common = false;
  }
  if (common) {
    columns.prefix = first;
    for (QString& heading : headings) {
      heading = TrimBlanks(heading);
      if (heading.startsWith(first)) heading.remove(0, first.size());
    }
  }
  for (const QString& heading : headings) columns.headings << TrimBlanks(heading);

  QList<ImportColumnMeaning> meanings;
  bool telephoneField = false;
  for (const QString& heading : columns.headings) {
    meanings << MeaningOfImportHeading(heading);
    const int field = meanings.last().fields.value(0);
    if (field != 0) ++columns.knownHeadings;
    if (field == kFieldTel || field == kFieldJitaku || field == kFieldKaisyaTel) columns.namesTelephone = true;
    if (field == kFieldTel) telephoneField = true;
  }
  // A file with a telephone column keeps a fax number headed FAX alone
  // apart from the company's: it is the home one.
  for (ImportColumnMeaning& m : meanings)
    if (m.fax && telephoneField) m.fields = {kFieldYobi, kFieldKaisyaFax};

  columns.map = QList<int>(meanings.size(), 0);
  columns.parts = QList<ImportPart>(meanings.size(), ImportPart::None);
  columns.indexes = QList<int>(meanings.size(), 0);
  columns.labelColumns = QList<int>(meanings.size(), 0);
  columns.labels = QList<bool>(meanings.size(), false);
  columns.addressGroups = QList<int>(meanings.size(), 0);
  // Each of a contact's addresses: its columns share a group, and the
  // column that labels it is its label.
  QStringList groupKeys;
  for (qsizetype i = 0; i < meanings.size(); ++i) {
    const ImportColumnMeaning& m = meanings.at(i);
    if (m.addressGroup.isEmpty() && !m.ownAddress) continue;
    const QString key = m.ownAddress ? QStringLiteral("#%1").arg(i) : m.addressGroup;
    qsizetype group = groupKeys.indexOf(key);
    if (group < 0) {
      group = groupKeys.size();
      groupKeys << key;
      columns.addressLabelColumns << 0;
      columns.addressKinds << QString();
    }
    columns.addressGroups[i] = int(group) + 1;
    if (!m.addressKind.isEmpty()) columns.addressKinds[group] = m.addressKind;
    if (m.addressLabel && columns.addressLabelColumns.at(group) == 0) {
      columns.addressLabelColumns[group] = int(i) + 1;
      columns.labels[i] = true;
    }
  }
  for (qsizetype i = 0; i < meanings.size(); ++i) {
    columns.indexes[i] = meanings.at(i).index;
    if (!IsLabelledValue(meanings.at(i).part)) continue;
    for (qsizetype j = 0; j < meanings.size(); ++j) {
      if (meanings.at(j).part != ImportPart::PhoneLabel || columns.labels.at(j) ||
          meanings.at(j).pairKey != meanings.at(i).pairKey)
        continue;
      columns.labelColumns[i] = int(j) + 1;
      columns.labels[j] = true;
      break;
    }
    // Without its label the number is a telephone of no stated kind.
    if (columns.labelColumns.at(i) == 0) meanings[i].part = ImportPart::None;
  }
  // Columns named for one place or kind choose first, then the others take
  // their own fields, and last a column whose own field is held takes the
  // next its meaning allows.
  QSet<int> taken;
  QList<bool> placed(meanings.size(), false);
  for (int round = 0; round < 3; ++round) {
    for (qsizetype i = 0; i < meanings.size(); ++i) {
      const ImportColumnMeaning& m = meanings.at(i);
      if (placed.at(i) || m.fields.isEmpty()) continue;
      if (IsLabelledValue(m.part) || columns.addressGroups.at(i) != 0) {
        // Its field is chosen in each line by the label beside it (an
        // address's by its label or kind).
        columns.map[i] = m.fields.first();
        columns.parts[i] = m.part;
        placed[i] = true;
        continue;
      }
      if (round == 0 && !m.specific) continue;
      if (m.category) {
        // The last category column is the one read, as the file's own
        // program would show it.
        if (columns.categoryColumn > 0) columns.map[columns.categoryColumn - 1] = 0;
        columns.categoryColumn = int(i) + 1;
        columns.map[i] = kFieldBunrui;
        placed[i] = true;
        continue;
      }
      columns.map[i] = ChooseField(m, taken, round == 2);
      columns.parts[i] = m.part;
      placed[i] = columns.map.at(i) != 0;
    }
  }
  return columns;
}

QString ImportedDateText(const QString& value) {
  QString text = value;
  if (!text.contains(u'/') && text.size() == 8 && AllDigits(text)) {
    if (text.startsWith(QStringLiteral("00"))) text.replace(0, 4, QString::number(text.mid(2, 2).toInt() + 1988));
    text = text.left(4) + u'/' + text.mid(4, 2) + u'/' + text.mid(6, 2);
  }
  static const QRegularExpression dated(QStringLiteral("^(\\d{4})([/-])(\\d{1,2})\\2(\\d{1,2})$"));
  const QRegularExpressionMatch m = dated.match(text);
  if (!m.hasMatch()) {
    // A birthday as another program or a person wrote it, with its era or
    // 年月日 ("昭和55年1月5日", "H2.2.28"), is the same date; numbers with
    // other separators stay as written, since this field may hold a fax.
    static const QRegularExpression written(QStringLiteral("[年月日]|^\\s*\\D"));
    if (!written.match(text).hasMatch()) return value;
    const QDate date = ReadTypedDate(text, TypedDateSource::FileYearFirst);
    return date.isValid() ? date.toString(QStringLiteral("yyyy/MM/dd")) : value;
  }
  const QDate date(m.captured(1).toInt(), m.captured(3).toInt(), m.captured(4).toInt());
  return date.isValid() ? date.toString(QStringLiteral("yyyy/MM/dd")) : value;
}

AddressRecord BuildImportedRecord(const QString& line, const AddressImportColumns& columns,
                                  const PostalLineLookup& lookup, QStringList* changes) {
  return BuildImportedRecord(ReadCsvLine(line, columns.separator).fields, columns, lookup, changes);
}

AddressRecord BuildImportedRecord(const QStringList& allFields, const AddressImportColumns& columns,
                                  const PostalLineLookup& lookup, QStringList* changes) {
  const QStringList fields = allFields.mid(0, kImportMaxColumns);
  QStringList told;
  AddressRecord r;
  for (int n = 1; n <= kFieldKaisyaAddress2; ++n) r.setField(n, QString());

  const auto valueAt = [&](int col) {
    QString value = fields.value(col - 1);
    if (!columns.prefix.isEmpty() && value.startsWith(columns.prefix)) value.remove(0, columns.prefix.size());
    return value;
  };
  FieldParts gathered[kFieldKaisyaAddress2 + 1];
  QStringList otherNames[2];  // of the name, of the reading
  struct Joint {
    QStringList names;
    QString honorific;
  };
  std::map<int, Joint> joints;                           // by their number
  QList<std::pair<QString, QString>> labelledNumbers;    // label, number
  QList<std::pair<QString, QString>> labelledMails;      // label, address
  QList<std::pair<QString, QString>> labelledSites;      // label, web address
  std::map<int, AddressParts> addresses;                 // by their group
  QList<std::pair<int, QStringList>> groups;             // column, its groups
  for (int col = 1; col <= fields.size(); ++col) {
    const QString value = valueAt(col);
    if (col == columns.categoryColumn) {
      r.setField(kFieldBunrui, CategoryOf(value));
      continue;
    }
    const int field = columns.map.value(col - 1);
    if (field <= 0 || field > kFieldKaisyaAddress2) continue;
    const ImportPart part = columns.parts.value(col - 1);
    if (const int group = columns.addressGroups.value(col - 1); group != 0) {
      // One of several addresses: where it goes is decided once the line
      // is read, by its label.
      AddressParts& a = addresses[group];
      if (part == ImportPart::StructuredAddress) {
        const QStringList c = VCardComponents(value);
        a.line1.add(ImportPart::Street, c.value(0) + u' ' + c.value(2));
        a.line2.add(ImportPart::Building, c.value(1));
        a.line1.add(ImportPart::City, c.value(3));
        a.line1.add(ImportPart::Prefecture, c.value(4));
        a.line1.add(ImportPart::Country, c.value(6));
        a.zip.add(ImportPart::None, c.value(5));
      } else if (field == kFieldZip || field == kFieldKaisyaZip) {
        a.zip.add(part, value);
      } else if (field == kFieldAddress2 || field == kFieldKaisyaAddress2) {
        a.line2.add(part, value);
      } else {
        a.line1.add(part, value);
      }
      continue;
    }
    switch (part) {
      case ImportPart::JointName:
        if (!TrimBlanks(value).isEmpty()) joints[columns.indexes.value(col - 1)].names << TrimBlanks(value);
        break;
      case ImportPart::JointHonorific:
        joints[columns.indexes.value(col - 1)].honorific = TrimBlanks(value);
        break;
      case ImportPart::LabelledPhone:
        // A phone writes every number of one kind in one cell.
        for (const QString& number : value.split(QStringLiteral(":::")))
          if (!TrimBlanks(number).isEmpty())
            labelledNumbers.append({valueAt(columns.labelColumns.value(col - 1)), TrimBlanks(number)});
        break;
      case ImportPart::LabelledMail:
        for (const QString& mail : value.split(QStringLiteral(":::")))
          if (!TrimBlanks(mail).isEmpty())
            labelledMails.append({valueAt(columns.labelColumns.value(col - 1)), TrimBlanks(mail)});
        break;
      case ImportPart::LabelledWebsite:
        for (const QString& site : value.split(QStringLiteral(":::")))
          if (!TrimBlanks(site).isEmpty())
            labelledSites.append({valueAt(columns.labelColumns.value(col - 1)), TrimBlanks(site)});
        break;
      case ImportPart::Groups:
        if (const QStringList names = ContactGroupsOf(value); !names.isEmpty()) groups.append({col, names});
        break;
      case ImportPart::StructuredName: {
        const QStringList c = VCardComponents(value);
        gathered[field].add(ImportPart::Surname, c.value(0));
        gathered[field].add(ImportPart::Given, c.value(1));
        gathered[field].add(ImportPart::Middle, c.value(2));
        break;
      }
      case ImportPart::StructuredAddress: {
        const QStringList c = VCardComponents(value);
        const bool company = field == kFieldKaisyaAddress1;
        gathered[field].add(ImportPart::Street, (c.value(0) + u' ' + c.value(2)));
        gathered[field + 1].add(ImportPart::Building, c.value(1));
        gathered[field].add(ImportPart::City, c.value(3));
        gathered[field].add(ImportPart::Prefecture, c.value(4));
        gathered[field].add(ImportPart::Country, c.value(6));
        gathered[company ? kFieldKaisyaZip : kFieldZip].add(ImportPart::None, c.value(5));
        break;
      }
      case ImportPart::Units:
        gathered[field].add(ImportPart::None, VCardComponents(value).join(u' '));
        break;
      default:
        gathered[field].add(part, value);
        break;
    }
  }
  // Each number where its label says, as a vCard's typed column would be;
  // one of no stated kind where a telephone of no kind goes first; a kind
  // no field takes, or a second number of a kind, stays in the remarks.
  QStringList keptNumbers;
  for (const auto& [rawLabel, number] : labelledNumbers) {
    QString label = TrimBlanks(rawLabel);
    while (label.startsWith(u'*')) label = TrimBlanks(label.mid(1));
    const ImportColumnMeaning meaning = PhoneLabelMeaning(label);
    const QList<int> choices = label.isEmpty() ? meaning.fields : meaning.fields.mid(0, 1);
    int target = 0;
    bool held = false;
    for (int f = kFieldTel; f <= kFieldKaisyaFax; ++f)
      if (IsPhoneField(f) && gathered[f].of(ImportPart::None).contains(number)) held = true;
    if (held) continue;
    for (const int f : choices)
      if (IsPhoneField(f) && gathered[f].empty()) {
        target = f;
        break;
      }
    if (target != 0) {
      gathered[target].add(ImportPart::None, number);
      continue;
    }
    const QString shown = label.isEmpty() ? QStringLiteral("電話") : label;
    keptNumbers << KeptValueText(shown, 0, number);
    told << QStringLiteral("「%1」の番号 %2 は入れる欄が無いので、備考3に残します").arg(shown, number);
  }

  // Each mail address where its label says: the home's in mail, the
  // company's in the second mail field (as the book's headings put a
  // company's mail), then, as one of no stated kind, any mail field free;
  // one of another kind (Other, School), or with none free, stays in the
  // remarks with its label, as a telephone's does.
  QStringList keptMails;
  {
    const auto holds = [&](const QString& mail) {
      for (const int f : {kFieldMail, kFieldBikou, kFieldBikou2})
        if (gathered[f].of(ImportPart::None).contains(mail)) return true;
      return false;
    };
    const auto keep = [&](const QString& rawLabel, const QString& mail) {
      QString label = TrimBlanks(rawLabel);
      while (label.startsWith(u'*')) label = TrimBlanks(label.mid(1));
      const QString shown = label.isEmpty() ? QStringLiteral("メール") : label;
      keptMails << KeptValueText(shown, 0, mail);
      told << QStringLiteral("「%1」のメール %2 は入れる欄が無いので、備考3に残します").arg(shown, mail);
    };
    QList<std::pair<QString, QString>> rest;
    for (const auto& [rawLabel, mail] : labelledMails) {
      if (holds(mail)) continue;
      const AddressKind kind = AddressLabelKind(rawLabel);
      const int own = kind == AddressKind::Work ? kFieldBikou : kind == AddressKind::Home ? kFieldMail : 0;
      if (kind == AddressKind::Other) keep(rawLabel, mail);
      else if (own != 0 && gathered[own].empty()) gathered[own].add(ImportPart::None, mail);
      else rest.append({rawLabel, mail});
    }
    for (const auto& [rawLabel, mail] : rest) {
      if (holds(mail)) continue;
      int target = 0;
      for (const int f : {kFieldMail, kFieldBikou, kFieldBikou2})
        if (gathered[f].empty()) {
          target = f;
          break;
        }
      if (target != 0) gathered[target].add(ImportPart::None, mail);
      else keep(rawLabel, mail);
    }
  }
  // Web addresses: the book has one field for them, which takes the first
  // whose label names no kind of its own (none, home, work, a home page);
  // each other stays in the remarks with its label, as a second address of
  // a kind does, so that neither the address nor its label is lost.
  QStringList keptSites;
  for (const auto& [rawLabel, site] : labelledSites) {
    if (gathered[kFieldUrl].of(ImportPart::None).contains(site)) continue;
    QString label = TrimBlanks(rawLabel);
    while (label.startsWith(u'*')) label = TrimBlanks(label.mid(1));
    if (gathered[kFieldUrl].empty() && IsPlainWebsiteLabel(label)) {
      gathered[kFieldUrl].add(ImportPart::None, site);
      continue;
    }
    const QString shown = label.isEmpty() ? QStringLiteral("ホームページ") : label;
    keptSites << KeptValueText(shown, 0, site);
    told << QStringLiteral("「%1」のホームページ %2 は入れる欄が無いので、備考3に残します").arg(shown, site);
  }
  // Each of several addresses where its label says: home to 住所, work to
  // 会社住所, with its 〒; one of a kind already filled, or of another kind,
  // stays in the remarks with its label.
  QStringList keptAddresses;
  for (const auto& [group, a] : addresses) {
    if (a.empty()) continue;
    const int labelColumn = columns.addressLabelColumns.value(group - 1);
    QString label = TrimBlanks(labelColumn != 0 ? valueAt(labelColumn) : columns.addressKinds.value(group - 1));
    while (label.startsWith(u'*')) label = TrimBlanks(label.mid(1));
    const AddressKind kind = AddressLabelKind(label);
    const auto free = [&](int zip, int line) { return gathered[zip].empty() && gathered[line].empty() && gathered[line + 1].empty(); };
    int zip = 0;
    if ((kind == AddressKind::Home || kind == AddressKind::Unstated) && free(kFieldZip, kFieldAddress1)) zip = kFieldZip;
    else if (kind == AddressKind::Work && free(kFieldKaisyaZip, kFieldKaisyaAddress1)) zip = kFieldKaisyaZip;
    if (zip != 0) {
      const int line = zip == kFieldZip ? kFieldAddress1 : kFieldKaisyaAddress1;
      gathered[zip].merge(a.zip);
      gathered[line].merge(a.line1);
      gathered[line + 1].merge(a.line2);
      continue;
    }
    const QString shown = label.isEmpty() ? QStringLiteral("住所") : label;
    keptAddresses << KeptValueText(shown, 0, AddressPartsText(a));
    told << QStringLiteral("「%1」の住所「%2」は入れる欄が無いので、備考3に残します").arg(shown, keptAddresses.last().section(u'：', 1, -1));
  }
  // The groups the contact is filed under: the first is its category
  // where the file has no category column of its own; the others stay in
  // the remarks.
  QStringList keptGroups;
  for (const auto& [col, names] : groups) {
    QStringList rest = names;
    if (columns.categoryColumn == 0 && r.field(kFieldBunrui).isEmpty()) r.setField(kFieldBunrui, rest.takeFirst());
    if (rest.isEmpty()) continue;
    const QString heading = columns.headings.value(col - 1);
    keptGroups << KeptValueText(heading, col, rest.join(u'、'));
    told << QStringLiteral("「%1」の %2 は分類に入りきらないので、備考3に残します")
                .arg(heading.isEmpty() ? QStringLiteral("グループ") : heading, rest.join(u'、'));
  }

  for (int n = 1; n <= kFieldKaisyaAddress2; ++n) {
    if (n == kFieldAddress2 || n == kFieldKaisyaAddress2 || gathered[n].empty()) continue;
    if (n == kFieldAddress1 || n == kFieldKaisyaAddress1) {
      QString first, second;
      ComposeAddress(gathered[n], gathered[n + 1], first, second);
      r.setField(n, first);
      r.setField(n + 1, second);
    } else if (n == kFieldName || n == kFieldKana) {
      QStringList other;
      r.setField(n, ComposedName(gathered[n], other));
      otherNames[n == kFieldName ? 0 : 1] = other;
    } else {
      // The same number from a column and from a vCard's address is one.
      QStringList values = gathered[n].of(ImportPart::None);
      if (!JoinsColumns(n)) values.removeDuplicates();
      r.setField(n, values.join(u' '));
    }
  }
  // A name written otherwise is the nickname the entry is known by, where
  // it has none; else it and a reading written otherwise stay in the remarks.
  QStringList remarks;
  if (!otherNames[0].isEmpty() && gathered[kFieldHandle].empty()) r.setField(kFieldHandle, otherNames[0].join(u' '));
  else remarks << otherNames[0];
  // A formatted address stands aside for the parts beside it, which it is
  // made of; a word of it they do not hold is the user's and is kept.
  for (const int n : {kFieldAddress1, kFieldKaisyaAddress1}) {
    const QStringList formatted = gathered[n].of(ImportPart::FormattedAddress);
    if (formatted.isEmpty()) continue;
    const QString zip = gathered[n == kFieldAddress1 ? kFieldZip : kFieldKaisyaZip].of(ImportPart::None).join(u' ');
    const QString held = r.field(n) + u' ' + r.field(n + 1) + u' ' + zip + u' ' + gathered[n].of(ImportPart::Country).join(u' ');
    for (const QString& whole : formatted) {
      if (SaysNoMoreThan(whole, held)) continue;
      const QString caption = n == kFieldAddress1 ? QStringLiteral("住所") : QStringLiteral("会社住所");
      remarks << KeptValueText(caption, 0, QString(whole).replace(QRegularExpression(QStringLiteral("\\r\\n|\\n|\\r")), QStringLiteral(" ")));
      told << QStringLiteral("まとめて書かれた%1「%2」は分けて書かれた%1と違うので、備考3に残します").arg(caption, remarks.last().section(u'：', 1, -1));
    }
  }
  remarks << otherNames[1] << keptNumbers << keptMails << keptSites << keptAddresses << keptGroups;
  if (!remarks.isEmpty()) {
    remarks.prepend(r.field(kFieldBikou3));
    remarks.removeAll(QString());
    r.setField(kFieldBikou3, remarks.join(QStringLiteral("\\n")));
  }
  for (const int n : {kFieldAddress2, kFieldKaisyaAddress2})
    if (gathered[n - 1].empty() && !gathered[n].empty()) {
      QString first, second;
      ComposeAddress(gathered[n - 1], gathered[n], first, second);
      r.setField(n, second);
    }

  if (r.field(kFieldFlags).isEmpty()) r.setField(kFieldFlags, kClearedAddressFlags);
  for (int n = 1; n <= r.fieldCount(); ++n) r.setField(n, TrimBlanks(r.field(n)));
  r.setField(kFieldKana, HalfWidthReading(r.field(kFieldKana)));
  if (columns.categoryColumn == 0 && r.field(kFieldBunrui).isEmpty()) r.setField(kFieldBunrui, QStringLiteral("私用"));
  // The household's other names follow the entry's own, one a line, each
  // with its honorific, as postcards and labels print them.
  QStringList names;
  if (!r.field(kFieldName).isEmpty()) names << r.field(kFieldName);
  for (const auto& [index, joint] : joints)
    for (const QString& cell : joint.names)
      for (const QString& name : JointNamesOf(cell))
        names << (joint.honorific.isEmpty() || name.endsWith(joint.honorific) ? name : name + joint.honorific);
  r.setField(kFieldName, names.join(QStringLiteral("\\n")));
  if (r.field(kFieldName).isEmpty()) r.setField(kFieldName, r.field(kFieldKaisyaName));
  for (int n : {kFieldTel, kFieldJitaku, kFieldKaisyaTel, kFieldZip, kFieldKaisyaFax, kFieldYobi})
    r.setField(n, NormalizePhoneChars(r.field(n)));
  r.setField(kFieldYobi, ImportedDateText(r.field(kFieldYobi)));

  // Some exports keep the second address line in the first, after an
  // encoded line break.
  const QString escapedBreak = QStringLiteral("\\n");
  const qsizetype cut = r.field(kFieldAddress1).indexOf(escapedBreak);
  if (cut >= 0 && TrimBlanks(r.field(kFieldAddress2)).isEmpty()) {
    r.setField(kFieldAddress2, r.field(kFieldAddress1).mid(cut + escapedBreak.size()));
    r.setField(kFieldAddress1, r.field(kFieldAddress1).left(cut));
  }

  // A spreadsheet reads a code or number as a number and drops its leading
  // 0: put back where the digits can be nothing else, said where not.
  for (const int n : {kFieldZip, kFieldKaisyaZip}) {
    const QString code = r.field(n);
    RestoredZero restored = RestorePostalCodeZero(code);
    if (restored.value.isEmpty()) continue;
    // Where the postal data is at hand, a code it does not know is no
    // sure reading.
    if (lookup) {
      const std::optional<QString> line = lookup(AsciiDigitsOf(restored.value));
      if (line && line->isEmpty()) restored.certain = false;
    }
    if (restored.certain) {
      r.setField(n, restored.value);
      told << QStringLiteral("%1 %2 を、先頭の0を補って %3 としました").arg(FieldCaption(n), code, restored.value);
    } else {
      told << QStringLiteral("%1 %2 は6桁です。先頭の0が落ちていないか確かめてください").arg(FieldCaption(n), code);
    }
  }
  // A code written at the head of the address line goes to the code's
  // field; one unlike the field's is kept in the remarks and told.
  for (const auto& [address, zip] : {std::pair{kFieldAddress1, kFieldZip}, std::pair{kFieldKaisyaAddress1, kFieldKaisyaZip}}) {
    QString line = r.field(address);
    const QString code = TakePostalCodeFromAddress(line);
    if (code.isEmpty()) continue;
    r.setField(address, line);
    const QString own = r.field(zip);
    if (own.isEmpty()) {
      r.setField(zip, code);
    } else if (AsciiDigitsOf(own) != AsciiDigitsOf(code)) {
      const QString kept = KeptValueText(QStringLiteral("住所の") + FieldCaption(zip), 0, code);
      r.setField(kFieldBikou3, r.field(kFieldBikou3).isEmpty() ? kept : r.field(kFieldBikou3) + QStringLiteral("\\n") + kept);
      told << QStringLiteral("%1欄の %2 と住所の中の〒 %3 が違います（%1欄を使い、住所の〒は備考3に残します）")
                  .arg(FieldCaption(zip), own, code);
    }
  }
  for (const int n : {kFieldTel, kFieldJitaku, kFieldKaisyaTel, kFieldKaisyaFax, kFieldYobi}) {
    const QString number = r.field(n);
    const RestoredZero restored = RestorePhoneZero(number, columns.dashedNumbers);
    if (restored.value.isEmpty()) continue;
    if (restored.certain) {
      r.setField(n, restored.value);
      told << QStringLiteral("%1 %2 を、先頭の0を補って %3 としました").arg(FieldCaption(n), number, restored.value);
    } else {
      told << QStringLiteral("%1 %2 は先頭の0が落ちているかもしれません。確かめてください").arg(FieldCaption(n), number);
    }
  }

  if (!r.field(kFieldZip).isEmpty() && r.field(kFieldAddress1).isEmpty() && lookup) {
    QString code = ToHalfWidthKana(r.field(kFieldZip));
    for (const QString& gap : {QStringLiteral(" "), QStringLiteral("-"), QStringLiteral("ｰ")}) code = ReplaceAll(code, gap, QString());
    // Only a whole code is looked up: a shorter key would match the first
    // line that begins with it, and an empty one any line at all.
    if (code.size() == 7 && AllDigits(code)) {
      if (const std::optional<QString> found = lookup(code)) r.setField(kFieldAddress1, QStringLiteral("★") + *found);
    }
  }

  if (r.field(kFieldName).isEmpty() && r.field(kFieldHandle).isEmpty() && !r.field(kFieldMail).isEmpty())
    r.setField(kFieldHandle, r.field(kFieldMail));
  if (r.field(kFieldKana).isEmpty()) {
    // The reading is the entry's own name's, not its household's.
    QString reading = GuessSurnameKana(r.field(kFieldName).section(QStringLiteral("\\n"), 0, 0));
    if (reading.isEmpty()) {
      reading = InitialReading(r.field(kFieldName));
      if (reading.isEmpty()) reading = InitialReading(r.field(kFieldHandle));
      const qsizetype at = reading.indexOf(u'@');
      if (at >= 0) reading.truncate(at);
    }
    r.setField(kFieldKana, reading);
  }
  if (r.field(kFieldHandle) == r.field(kFieldKana)) r.setField(kFieldHandle, QString());
  if (changes) *changes << told;
  return r;
}

QString AddressImportKey(const AddressRecord& record) {
  return PadCutBytes(TrimBlanks(HalfWidthReading(record.field(kFieldKana))), kKeyPartBytes) +
         PadCutBytes(TrimBlanks(record.field(kFieldName).section(QStringLiteral("\\n"), 0, 0)), kKeyPartBytes) +
         PadCutBytes(TrimBlanks(record.field(kFieldHandle)), kKeyPartBytes);
}

QString LeftOutColumnsQuestion(const QList<LeftOutColumn>& columns) {
  // A file of hundreds of columns would make a box taller than the screen.
  constexpr int kNamedColumns = 15;
  QString text = QStringLiteral("次の列は、住所録に入れる項目が無いので読み込みません。") + kCrLf + kCrLf;
  int named = 0;
  int othersValues = 0;
  for (const LeftOutColumn& c : columns) {
    if (named == kNamedColumns) {
      othersValues += c.values;
      continue;
    }
    ++named;
    if (c.pastLimit)
      text += QString::number(c.column) + QStringLiteral("列目から後の列");
    else if (c.heading.isEmpty())
      text += QString::number(c.column) + QStringLiteral("列目（見出しなし）");
    else
      text += QStringLiteral("「") + c.heading + QStringLiteral("」（") + QString::number(c.column) + QStringLiteral("列目）");
    text += QStringLiteral("：") + QString::number(c.values) + QStringLiteral("件") + kCrLf;
  }
  if (columns.size() > named)
    text += QStringLiteral("ほか") + QString::number(columns.size() - named) + QStringLiteral("列：") +
            QString::number(othersValues) + QStringLiteral("件") + kCrLf;
  return text + kCrLf + QStringLiteral("これらの値を、各人の備考3に「見出し：値」として残しますか？") + kCrLf +
         QStringLiteral("「はい」：備考3に残してインポートします。") + kCrLf +
         QStringLiteral("「いいえ」：これらの値は読み込まずにインポートします。") + kCrLf +
         QStringLiteral("「キャンセル」：インポートを中止します（住所録は変更しません）。");
}

QString KeptValueText(const QString& heading, int column, const QString& value) {
  const QString label = heading.isEmpty() ? QString::number(column) + QStringLiteral("列目") : heading;
  return label + QStringLiteral("：") + TrimBlanks(value);
}

QString SkippedHeaderLinesMessage(int lines) {
  const QString which = lines == 1 ? QStringLiteral("「1行目」は")
                                   : QStringLiteral("「1行目」から「%1行目」までは").arg(lines);
  return which + QStringLiteral("、見出し行と違うので読み飛ばします。") + kCrLf +
         QStringLiteral("見出し行には、「電話」の項目が必要です。");
}

QString NoImportHeaderMessage(const QString& path) {
  return QStringLiteral("このファイル(") + path + QStringLiteral(")には、見出し項目が無いようです。") + kCrLf +
         QStringLiteral("見出し付きのＣＳＶファイル形式を読み込ませてください。");
}
