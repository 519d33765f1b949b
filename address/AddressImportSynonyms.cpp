#include "AddressImportSynonyms.h"

#include <QRegularExpression>
#include <optional>
#include <vector>

#include "AddressRecord.h"
#include "ReadingKeys.h"
#include "core/text/JapaneseText.h"
#include "core/text/StringHelpers.h"

namespace {

constexpr int kListReading = 1;
constexpr int kListName = 3;

struct SynonymList {
  int number;
  const char* names;  // framed: ",name,name,...,"
};

// In search order. The repeated names inside a list and across lists are
// those of the vocabulary as users' files have needed it; the first list
// holding a name wins.
const SynonymList kLists[] = {
    {1, ",ｶﾅ名,姓ﾌﾘｶﾞﾅ,名前ﾌﾘｶﾞﾅ,ｱｶｻﾀﾅ,ﾌﾘｶﾞﾅ,ﾖﾐｶﾞﾅ,名前読み,ｶﾀｶﾅ,ｶﾅ,氏名ふりがな,"},
    {2, ",分類,ﾌﾟﾗｲﾍﾞｰﾄ,ｶﾃｺﾞﾘ,CATEGORY,ｸﾞﾙｰﾌﾟ番号,"},
    {3, ",氏名,姓,名,ﾐﾄﾞﾙ ﾈｰﾑ,名前,姓名,NAME,漢字,"},
    {4, ",愛称,ﾊﾝﾄﾞﾙ,ﾆｯｸﾈｰﾑ,ﾈｯﾄﾈｰﾑ,表示名,"},
    {5, ",電話,携帯電話番号,自宅電話番号 :,携帯電話,PHS,携帯,TEL,電話番号1,"},
    {6, ",自宅電話,自宅電話番号,自宅電話 2,自宅電話2,TEL.,B_1電話,TEL(自宅),TEL (自宅),自宅 電話番号,"
        "自宅 電話番号 2,HOME,自宅電話番号1,自宅電話番号2,自宅電話番号,連絡先,電話2,"},
    {7, ",各種ﾌﾗｸﾞ,印刷不要,"},
    // 勤務先 and 勤務先名 are how mail clients and postcard programs head
    // the company; 社名 how spreadsheets often do.
    {8, ",会社名,会社,部署,部署名,店名,会社名1,事業所,COMPANY,勤務先,勤務先名,社名,"},
    {9, ",会社TEL,会社電話,会社電話 2,会社電話2,TEL会社,TEL(会社),TEL (会社),TEL.(会社),H_1電話,"
        "勤務先 電話番号,勤務先電話番号,BUSINESS,部署2,"},
    {10, ",〒,郵便番号 (自宅),郵便番号(自宅),郵便番号,ZIP,B_1〒,自宅 郵便番号,自宅郵便番号,自宅の郵便番号,"},
    {11, ",住所1,国 (自宅),都道府県 (自宅),市町村 (自宅),番地 (自宅),国(自宅),都道府県(自宅),市町村(自宅),"
         "番地(自宅),住所,番地,B_1都道府県,B_1市郡区,B_1番地,自宅住所,自宅 住所,ADDRESS1,ADDRESS2,CITY,"
         "STATE,自宅の市区町村,自宅の都道府県,"},
    {12, ",住所2,住所 2 (自宅),住所 3 (自宅),住所2(自宅),住所3(自宅),自宅の番地,"},
    {13, ",MAIL,電子ﾒｰﾙ ｱﾄﾞﾚｽ,電子ﾒｰﾙｱﾄﾞﾚｽ,E-MAIL,E-MAIL1,E-MAIL(会社),B_1電子ﾒｰﾙ,自宅ﾒｰﾙｱﾄﾞﾚｽ,"
         "ﾒｰﾙｱﾄﾞﾚｽ1,個人ﾒｰﾙｱﾄﾞﾚｽ,電子ﾒｰﾙ,ﾒｰﾙ,"},
    {14, ",備考,備考1,H_電子ﾒｰﾙ,B_2電子ﾒｰﾙ,電子ﾒｰﾙ 2 ｱﾄﾞﾚｽ,電子ﾒｰﾙ2ｱﾄﾞﾚｽ,秘書の氏名,秘書の電話,ｱｼｽﾀﾝﾄ1,"
         "ｱｼｽﾀﾝﾄ1電話,ｱｼｽﾀﾝﾄ,ｱｼｽﾀﾝﾄ 電話番号,NOTE,勤務先ﾒｰﾙｱﾄﾞﾚｽ,ﾒｰﾙｱﾄﾞﾚｽ2,会社ﾒｰﾙｱﾄﾞﾚｽ,電子ﾒｰﾙｱﾄﾞﾚｽ,"},
    {15, ",備考2,電子ﾒｰﾙ 3 ｱﾄﾞﾚｽ,電子ﾒｰﾙ3ｱﾄﾞﾚｽ,備考(非表示),配偶者,子供,記念日,ﾒﾓ,連名1,連名2,連名3,連名4,"
         "連名5,家族,家族構成,氏名(連名1),氏名(連名2),氏名(連名3),氏名(連名4),氏名(連名5),"},
    {16, ",会社FAX,会社 FAX,FAX(会社),FAX.(会社),H_FAX,FAX 番号,勤務先ﾌｧｸｽ,勤務先FAX,FAX,会社ﾌｧｯｸｽ番号,"},
    {17, ",予備,自宅FAX,FAX(自宅用),自宅 FAX,FAX自宅,FAX(自宅),FAX (自宅),FAX.(自宅),FAX.,誕生日,"
         "自宅ﾌｧｯｸｽ番号,自宅ﾌｧｯｸｽ,"},
    {18, ",番号,社員番号,ID 番号,会員番号,ﾎﾟｹｯﾄﾍﾞﾙ,ﾎﾟｹｯﾄﾍﾞﾙ(会社),NO,NO.,ﾎﾟｹﾍﾞﾙ,ﾎﾟｹﾍﾞﾙ番号,"},
    {19, ",備考3,備考4,備考5,経費情報,支払い条件,ﾒﾓ(会社),ALTERNATE,ｼｰｸﾚｯﾄ,種別,ASCII,登録日,更新日,"
         "登録・更新日,ﾒﾓ,ｺﾒﾝﾄ,"},
    {20, ",URL,HTTP://,URL,WEB ﾍﾟｰｼﾞ,WEBﾍﾟｰｼﾞ,B_1URL,ﾎｰﾑﾍﾟｰｼﾞ,WEBﾍﾟｰｼﾞ,ﾋﾞｼﾞﾈｽ WEB ﾍﾟｰｼﾞ,個人 WEB ﾍﾟｰｼﾞ,"
         "個人ﾎｰﾑﾍﾟｰｼﾞｱﾄﾞﾚｽ,会社ﾎｰﾑﾍﾟｰｼﾞｱﾄﾞﾚｽ,ﾋﾞｼﾞﾈｽ Web ﾍﾟｰｼﾞ,"},
    {21, ",会社役職,役職,役職名,肩書き,役職1,会社所属,"},
    {60, ",郵便番号 (会社),郵便番号(会社),勤務先郵便番号,勤務先の郵便番号,〒(会社),会社郵便番号,"},
    {61, ",住所 1(会社),住所1(会社),国 (会社),都道府県 (会社),市町村 (会社),番地 (会社),国 (会社),"
         "都道府県(会社),勤務先住所,勤務先の都道府県,勤務先の市区町村,会社住所,"},
    {62, ",住所 2 (会社),住所 3 (会社),住所2(会社),住所3(会社),市町村(会社),番地(会社),勤務先の番地,"},
};

// A name as headings are compared: trimmed, upper-cased, half-width, and
// hiragana as katakana, so that ふりがな is the listed ﾌﾘｶﾞﾅ and メールアドレス
// the listed ﾒｰﾙｱﾄﾞﾚｽ however the other program wrote their width.
QString FoldedHeading(const QString& heading) { return HalfWidthReading(TrimBlanks(heading).toUpper()); }

QStringList NamesOf(const SynonymList& list) {
  return QString::fromUtf8(list.names).split(u',', Qt::SkipEmptyParts);
}

// A listed name said without what ends it: its trailing number (電話番号 for
// 電話番号1, ﾒｰﾙｱﾄﾞﾚｽ for ﾒｰﾙｱﾄﾞﾚｽ1) or, for a telephone or fax, its 番号
// (勤務先電話 for 勤務先電話番号). Empty when nothing is left or nothing was cut.
QString ShortFormOf(const QString& name) {
  QString cut = name;
  while (!cut.isEmpty() && cut.back().isDigit()) cut.chop(1);
  cut = TrimBlanks(cut);
  if (cut == name) {
    static const QString number = QStringLiteral("番号");
    if (cut.endsWith(number)) {
      const QString rest = TrimBlanks(cut.chopped(number.size()));
      if (rest.endsWith(QStringLiteral("電話")) || rest.endsWith(QStringLiteral("ﾌｧｯｸｽ")) || rest.endsWith(QStringLiteral("FAX")))
        cut = rest;
    }
  }
  return cut == name ? QString() : cut;
}

QString WithoutBlanks(QString text) { return text.remove(u' ').remove(u'\u3000'); }

struct FoldedList {
  int number;
  QString names;  // framed, each name folded
  // Framed, without blanks: each name and the short form of each name that
  // has one, so that 電話番号 is found for 電話番号1 and FAX番号 for FAX 番号.
  QString looseNames;
};

// Folded once: the lists are searched for every column of every import.
const std::vector<FoldedList>& FoldedLists() {
  static const std::vector<FoldedList> lists = [] {
    std::vector<FoldedList> out;
    for (const SynonymList& list : kLists) {
      FoldedList folded{list.number, QStringLiteral(","), QStringLiteral(",")};
      for (const QString& name : NamesOf(list)) {
        const QString one = FoldedHeading(name);
        folded.names += one + u',';
        folded.looseNames += WithoutBlanks(one) + u',';
        const QString shortForm = ShortFormOf(one);
        if (!shortForm.isEmpty()) folded.looseNames += WithoutBlanks(shortForm) + u',';
      }
      out.push_back(std::move(folded));
    }
    return out;
  }();
  return lists;
}

// A name part and a reading word, in either order, brackets and blanks
// aside: 姓 (ふりがな), 名(フリガナ), ヨミ 名. Such a column is part of the
// reading, as 姓 and 名 are parts of the name.
bool IsNamePartReading(const QString& folded) {
  QString bare;
  for (QChar c : folded)
    if (!c.isSpace() && !QStringLiteral("()（）[]［］「」").contains(c)) bare += c;
  if (bare.isEmpty()) return false;
  static const QStringList readingWords{QStringLiteral("ﾌﾘｶﾞﾅ"), QStringLiteral("ﾖﾐｶﾞﾅ"), QStringLiteral("ﾖﾐ"),
                                        QStringLiteral("読み"), QStringLiteral("ｶﾅ"), QStringLiteral("YOMI")};
  static const QStringList nameParts = [] {
    QStringList parts;
    for (const SynonymList& list : kLists)
      if (list.number == kListName)
        for (const QString& name : NamesOf(list)) parts << WithoutBlanks(FoldedHeading(name));
    return parts;
  }();
  for (const QString& word : readingWords) {
    for (const QString& part : nameParts)
      if (bare == part + word || bare == word + part) return true;
  }
  return false;
}

}  // namespace

QString FramedImportHeading(const QString& heading) {
  return QStringLiteral(",") + FoldedHeading(heading) + QStringLiteral(",");
}

int AddressImportListOf(const QString& framedHeading) {
  for (const FoldedList& list : FoldedLists())
    if (list.names.contains(framedHeading)) return list.number;
  if (IsNamePartReading(framedHeading.mid(1, framedHeading.size() - 2))) return kListReading;
  // Only a heading no list names as it stands is taken by its loose form:
  // the exact names decide first, in list order.
  const QString loose = WithoutBlanks(framedHeading);
  if (loose == QStringLiteral(",,")) return 0;
  for (const FoldedList& list : FoldedLists())
    if (list.looseNames.contains(loose)) return list.number;
  return 0;
}

bool IsTelephoneHeading(const QString& framedHeading) { return framedHeading == QStringLiteral(",TEL,"); }

bool IsFaxHeading(const QString& framedHeading) { return framedHeading == QStringLiteral(",FAX,"); }

bool IsMobileHeading(const QString& framedHeading) {
  return QStringLiteral(",携帯,携帯電話,PHS,").contains(framedHeading);
}

namespace {

// A heading stripped of what does not change its meaning: brackets, blanks,
// and the marks between its words (自宅の番地, E-mail, 国/地域, B_1番地),
// each run of them kept as one "|" so that a Latin word is known by where
// it begins (TEL in "Home Tel", not in "Hotel").
QString BareHeading(const QString& folded) {
  static const QString dropped = QStringLiteral("()（）[]［］「」<>＜＞-_/.・･:：;,'\"|");
  QString out;
  for (QChar c : folded) {
    if (c.isSpace() || dropped.contains(c)) {
      if (!out.isEmpty() && !out.endsWith(u'|')) out += u'|';
    } else {
      out += c;
    }
  }
  if (out.endsWith(u'|')) out.chop(1);
  return out;
}

// The heading without its word marks, for names compared whole.
QString Plain(QString bare) { return bare.remove(u'|'); }

bool IsLatinLetter(QChar c) { return c >= u'A' && c <= u'Z'; }

// A Japanese word anywhere; a Latin word only where a word of the heading
// begins, though it may run on over the next (JOBTITLE in "Job Title").
bool ContainsAny(const QString& text, const QStringList& words) {
  QString plain;
  QList<bool> begins;
  bool afterMark = true;
  for (QChar c : text) {
    if (c == u'|') {
      afterMark = true;
      continue;
    }
    begins << (afterMark || plain.isEmpty() || !IsLatinLetter(plain.back()));
    plain += c;
    afterMark = false;
  }
  for (const QString& word : words) {
    if (!IsLatinLetter(word.at(0))) {
      if (plain.contains(word)) return true;
      continue;
    }
    for (qsizetype at = plain.indexOf(word); at >= 0; at = plain.indexOf(word, at + 1))
      if (begins.at(at)) return true;
  }
  return false;
}

QString WithoutWords(QString text, const QStringList& words) {
  for (const QString& word : words) text.remove(word);
  return text;
}

enum class Place { Any, Home, Company };

// その他 as headings are compared (hiragana as half-width katakana).
const QStringList& OtherWords() {
  static const QStringList words{QStringLiteral("OTHER"), QStringLiteral("ｿﾉ他")};
  return words;
}

// The words that say whose a number or address is; removed from the heading
// so that what is left names the kind (電話 (会社) as much as Business Phone).
Place TakePlace(QString& bare) {
  static const QStringList company{QStringLiteral("勤務先"), QStringLiteral("会社"),   QStringLiteral("BUSINESS"),
                                   QStringLiteral("COMPANY"), QStringLiteral("OFFICE"), QStringLiteral("WORK"),
                                   QStringLiteral("職場")};
  static const QStringList home{QStringLiteral("自宅"), QStringLiteral("HOME"), QStringLiteral("個人"),
                                QStringLiteral("PRIVATE"), QStringLiteral("PERSONAL")};
  Place place = Place::Any;
  if (ContainsAny(bare, company)) {
    place = Place::Company;
    bare = WithoutWords(bare, company);
  } else if (ContainsAny(bare, home)) {
    place = Place::Home;
    bare = WithoutWords(bare, home);
  }
  bare = BareHeading(bare);
  if (bare.startsWith(u'の')) bare.remove(0, 1);
  if (bare.endsWith(u'用')) bare.chop(1);
  return place;
}

const QStringList& ReadingWords() {
  static const QStringList words{QStringLiteral("ﾖﾐｶﾞﾅ"),    QStringLiteral("ﾌﾘｶﾞﾅ"), QStringLiteral("PHONETIC"),
                                 QStringLiteral("YOMI"),     QStringLiteral("読み"),  QStringLiteral("ﾖﾐ"),
                                 QStringLiteral("ｶﾅ")};
  return words;
}

// Which part of a name the rest of a heading names once its reading word is
// gone (姓, First Name, Middle): None when it names something else.
ImportPart NamePartOf(const QString& words, bool emptyIsWhole) {
  const QString rest = Plain(words);
  static const QStringList surname{QStringLiteral("姓"), QStringLiteral("LASTNAME"), QStringLiteral("LAST"),
                                   QStringLiteral("FAMILYNAME"), QStringLiteral("FAMILY"), QStringLiteral("SURNAME")};
  static const QStringList given{QStringLiteral("名"), QStringLiteral("FIRSTNAME"), QStringLiteral("FIRST"),
                                 QStringLiteral("GIVENNAME"), QStringLiteral("GIVEN")};
  static const QStringList middle{QStringLiteral("MIDDLENAME"), QStringLiteral("MIDDLE"), QStringLiteral("ﾐﾄﾞﾙﾈｰﾑ"),
                                  QStringLiteral("ADDITIONALNAME")};
  static const QStringList whole{QStringLiteral("氏名"), QStringLiteral("名前"), QStringLiteral("姓名"),
                                 QStringLiteral("NAME"), QStringLiteral("FULLNAME"), QStringLiteral("お名前")};
  if (surname.contains(rest)) return ImportPart::Surname;
  if (given.contains(rest)) return ImportPart::Given;
  if (middle.contains(rest)) return ImportPart::Middle;
  if (whole.contains(rest) || (emptyIsWhole && rest.isEmpty())) return ImportPart::WholeName;
  return ImportPart::None;
}

// The reading part a heading names, or None when it names no reading (a
// company's reading, ﾌﾘｶﾞﾅ2).
ImportPart ReadingPartOf(const QString& bare) {
  if (!ContainsAny(bare, ReadingWords())) return ImportPart::None;
  return NamePartOf(WithoutWords(bare, ReadingWords()), true);
}

// The part of an address a heading names (with its place words gone).
ImportPart AddressPartOf(const QString& words) {
  const QString rest = Plain(words);
  static const QStringList country{QStringLiteral("国"), QStringLiteral("国地域"), QStringLiteral("COUNTRY"),
                                   QStringLiteral("COUNTRYREGION"), QStringLiteral("国名")};
  if (country.contains(rest) || ContainsAny(words, {QStringLiteral("COUNTRY")})) return ImportPart::Country;
  // The whole address a phone writes beside the parts it made it from.
  if (ContainsAny(words, {QStringLiteral("FORMATTED"), QStringLiteral("FULLADDRESS"), QStringLiteral("整形")}))
    return ImportPart::FormattedAddress;
  static const QStringList lineWords{QStringLiteral("ADDRESSLINE"), QStringLiteral("住所"), QStringLiteral("番地"),
                                     QStringLiteral("STREET"), QStringLiteral("ADDRESS")};
  QString word = rest;
  int number = 0;
  while (!word.isEmpty() && word.back().isDigit()) {
    number = word.back().digitValue();
    word.chop(1);
  }
  if (ContainsAny(words, {QStringLiteral("建物"), QStringLiteral("ﾋﾞﾙ"), QStringLiteral("ﾏﾝｼｮﾝ"), QStringLiteral("ｱﾊﾟｰﾄ"),
                         QStringLiteral("部屋"), QStringLiteral("号室"), QStringLiteral("BUILDING"), QStringLiteral("EXTENDED")}) ||
      (number >= 2 && lineWords.contains(word)))
    return ImportPart::Building;
  if (ContainsAny(words, {QStringLiteral("都道府県"), QStringLiteral("STATE"), QStringLiteral("PROVINCE"),
                         QStringLiteral("PREFECTURE"), QStringLiteral("REGION")}) ||
      rest == QStringLiteral("県"))
    return ImportPart::Prefecture;
  if (ContainsAny(words, {QStringLiteral("市区町村"), QStringLiteral("市町村"), QStringLiteral("市郡区"), QStringLiteral("区市町村"),
                         QStringLiteral("CITY"), QStringLiteral("LOCALITY"), QStringLiteral("TOWN")}) ||
      rest == QStringLiteral("市") || rest == QStringLiteral("市区"))
    return ImportPart::City;
  if (ContainsAny(words, {QStringLiteral("番地"), QStringLiteral("町域"), QStringLiteral("町名"), QStringLiteral("丁目"),
                         QStringLiteral("STREET"), QStringLiteral("住所"), QStringLiteral("ADDRESS"), QStringLiteral("所在地")}))
    return ImportPart::Street;
  return ImportPart::None;
}

ImportColumnMeaning Meaning(QList<int> fields, ImportPart part = ImportPart::None, bool specific = false) {
  ImportColumnMeaning m;
  m.fields = std::move(fields);
  m.part = part;
  m.specific = specific;
  return m;
}

ImportColumnMeaning AddressMeaning(ImportPart part, Place place) {
  const bool company = place == Place::Company;
  if (part == ImportPart::Building) return Meaning({company ? kFieldKaisyaAddress2 : kFieldAddress2}, part);
  return Meaning({company ? kFieldKaisyaAddress1 : kFieldAddress1}, part);
}

ImportColumnMeaning PhoneMeaning(Place place) {
  if (place == Place::Home) return Meaning({kFieldJitaku, kFieldTel}, ImportPart::None, true);
  if (place == Place::Company) return Meaning({kFieldKaisyaTel}, ImportPart::None, true);
  return Meaning({kFieldTel, kFieldJitaku});
}

ImportColumnMeaning FaxMeaning(Place place) {
  if (place == Place::Home) return Meaning({kFieldYobi}, ImportPart::None, true);
  if (place == Place::Company) return Meaning({kFieldKaisyaFax}, ImportPart::None, true);
  return Meaning({kFieldKaisyaFax, kFieldYobi});
}

ImportColumnMeaning MobileMeaning() { return Meaning({kFieldTel, kFieldJitaku}, ImportPart::None, true); }

ImportColumnMeaning MailMeaning() { return Meaning({kFieldMail, kFieldBikou, kFieldBikou2}); }

// A property of a vCard as a vCard-derived CSV heads its column:
// "TEL;TYPE=CELL", "ADR;TYPE=WORK", "N". Nothing when it is none.
std::optional<ImportColumnMeaning> VCardMeaning(const QString& folded) {
  const qsizetype semicolon = folded.indexOf(u';');
  const QString property = folded.left(semicolon);
  const QStringList types = semicolon < 0 ? QStringList()
                                          : folded.mid(semicolon + 1).split(QRegularExpression(QStringLiteral("[;,=]")),
                                                                           Qt::SkipEmptyParts);
  const auto typed = [&types](const char* type) { return types.contains(QLatin1String(type)); };
  const Place place = typed("WORK") ? Place::Company : typed("HOME") ? Place::Home : Place::Any;
  if (property == QStringLiteral("N")) return Meaning({kFieldName}, ImportPart::StructuredName);
  if (property == QStringLiteral("FN")) return Meaning({kFieldName}, ImportPart::WholeName);
  if (property == QStringLiteral("X-PHONETIC-LAST-NAME")) return Meaning({kFieldKana}, ImportPart::Surname);
  if (property == QStringLiteral("X-PHONETIC-FIRST-NAME")) return Meaning({kFieldKana}, ImportPart::Given);
  if (property == QStringLiteral("X-PHONETIC-MIDDLE-NAME")) return Meaning({kFieldKana}, ImportPart::Middle);
  if (property == QStringLiteral("SORT-STRING")) return Meaning({kFieldKana}, ImportPart::WholeName);
  if (property == QStringLiteral("NICKNAME")) return Meaning({kFieldHandle});
  if (property == QStringLiteral("ORG")) return Meaning({kFieldKaisyaName}, ImportPart::Units);
  if (property == QStringLiteral("TITLE") || property == QStringLiteral("ROLE")) return Meaning({kFieldPost});
  if (property == QStringLiteral("NOTE")) return Meaning({kFieldBikou3});
  if (property == QStringLiteral("URL")) return Meaning({kFieldUrl});
  if (property == QStringLiteral("BDAY")) return Meaning({kFieldYobi});
  if (property == QStringLiteral("EMAIL")) return MailMeaning();
  if (property == QStringLiteral("ADR")) {
    // Each ADR column is one address; where it goes its types say.
    ImportColumnMeaning m = AddressMeaning(ImportPart::StructuredAddress, place);
    m.ownAddress = true;
    // Named in the remarks by what its types say of it, not by how a
    // vCard writes them.
    static const QStringList unsaid{QStringLiteral("TYPE"), QStringLiteral("PREF"), QStringLiteral("POSTAL"),
                                    QStringLiteral("PARCEL"), QStringLiteral("DOM"), QStringLiteral("INTL")};
    QStringList kinds;
    for (const QString& type : types)
      if (!unsaid.contains(type) && !kinds.contains(type)) kinds << type;
    m.addressKind = kinds.join(u' ');
    return m;
  }
  if (property == QStringLiteral("CATEGORIES")) return Meaning({kFieldBunrui}, ImportPart::Groups);
  if (property == QStringLiteral("TEL")) {
    // A column of its own goes where a telephone goes whatever its kind.
    ImportColumnMeaning m = PhoneLabelMeaning(types.join(u' '));
    return m.fields.isEmpty() ? PhoneMeaning(place) : m;
  }
  return std::nullopt;
}

// A name of the household beside the entry's own (連名, 連名2, 氏名(連名1))
// or its honorific (連名敬称, 連名1敬称, 敬称(連名1)): the names a postcard
// is addressed to, one a line. Nothing for another heading, a joint
// name's reading among them.
std::optional<ImportColumnMeaning> JointMeaning(const QString& bare) {
  const QString plain = Plain(bare);
  if (!plain.contains(QStringLiteral("連名")) || ContainsAny(bare, ReadingWords())) return std::nullopt;
  ImportColumnMeaning m =
      Meaning({kFieldName}, plain.contains(QStringLiteral("敬称")) ? ImportPart::JointHonorific : ImportPart::JointName);
  bool inNumber = false;
  for (QChar c : plain) {
    if (c.isDigit()) {
      m.index = m.index * 10 + c.digitValue();
      inNumber = true;
    } else if (inNumber) {
      break;
    }
  }
  return m;
}

// The words of a heading of a web address.
const QStringList& WebWords() {
  static const QStringList words{QStringLiteral("URL"), QStringLiteral("WEB"), QStringLiteral("HOMEPAGE"),
                                 QStringLiteral("ﾎｰﾑﾍﾟｰｼﾞ"), QStringLiteral("ｳｪﾌﾞ")};
  return words;
}

// The label column (… - Label, … - Type) or the value column (… - Value) of
// a numbered item whose kind another column says in each line, with what
// pairs the two: the heading less its suffix. The value column means what
// value says, as part.
std::optional<ImportColumnMeaning> LabelledColumnMeaning(const QString& bare, const ImportColumnMeaning& value,
                                                         ImportPart part) {
  const QString plain = Plain(bare);
  for (const QString& suffix : {QStringLiteral("LABEL"), QStringLiteral("TYPE"), QStringLiteral("種類"), QStringLiteral("ﾗﾍﾞﾙ")}) {
    if (!plain.endsWith(suffix)) continue;
    ImportColumnMeaning m;
    m.part = ImportPart::PhoneLabel;
    m.pairKey = plain.chopped(suffix.size());
    return m;
  }
  for (const QString& suffix : {QStringLiteral("VALUE"), QStringLiteral("値")}) {
    if (!plain.endsWith(suffix)) continue;
    ImportColumnMeaning m = value;
    m.part = part;
    m.pairKey = plain.chopped(suffix.size());
    return m;
  }
  return std::nullopt;
}

// A column of a numbered telephone whose kind another column says in each
// line (Phone 1 - Value beside Phone 1 - Label or Phone 1 - Type).
std::optional<ImportColumnMeaning> LabelledPhoneMeaning(const QString& bare) {
  if (!ContainsAny(bare, {QStringLiteral("PHONE"), QStringLiteral("TEL"), QStringLiteral("電話")})) return std::nullopt;
  if (ContainsAny(bare, {QStringLiteral("FAX"), QStringLiteral("ﾌｧｯｸｽ")})) return std::nullopt;
  return LabelledColumnMeaning(bare, PhoneMeaning(Place::Any), ImportPart::LabelledPhone);
}

// A column of a mail address whose kind another column says in each line
// (E-mail 1 - Value beside E-mail 1 - Label or - Type).
std::optional<ImportColumnMeaning> LabelledMailMeaning(const QString& bare) {
  if (!ContainsAny(bare, {QStringLiteral("MAIL"), QStringLiteral("EMAIL"), QStringLiteral("ﾒｰﾙ")})) return std::nullopt;
  return LabelledColumnMeaning(bare, MailMeaning(), ImportPart::LabelledMail);
}

// A column of a web address whose kind another column says in each line
// (Website 1 - Value beside Website 1 - Type or - Label).
std::optional<ImportColumnMeaning> LabelledWebsiteMeaning(const QString& bare) {
  if (!ContainsAny(bare, WebWords())) return std::nullopt;
  return LabelledColumnMeaning(bare, Meaning({kFieldUrl}), ImportPart::LabelledWebsite);
}

// A column of one of a contact's numbered addresses, as cloud exports
// head them (Address 2 - Street, Address 2 - Postal Code, Address 2 -
// Label): the part it holds of that address, or its label.
std::optional<ImportColumnMeaning> NumberedAddressMeaning(const QString& bare) {
  static const QRegularExpression numbered(QStringLiteral("^ADDRESS\\|?([0-9]+)\\|(.+)$"));
  const QRegularExpressionMatch match = numbered.match(bare);
  if (!match.hasMatch()) return std::nullopt;
  const QString rest = match.captured(2);
  ImportColumnMeaning m;
  const QString plain = Plain(rest);
  if (plain == QStringLiteral("LABEL") || plain == QStringLiteral("TYPE")) {
    m.addressLabel = true;
  } else if (ContainsAny(rest, {QStringLiteral("POSTAL"), QStringLiteral("ZIP"), QStringLiteral("POSTCODE")})) {
    m = Meaning({kFieldZip}, ImportPart::None, true);
  } else if (plain == QStringLiteral("POBOX")) {
    // A post-office box is written after the street, as the building is.
    m = AddressMeaning(ImportPart::Building, Place::Any);
  } else {
    const ImportPart part = AddressPartOf(rest);
    m = AddressMeaning(part == ImportPart::None ? ImportPart::Street : part, Place::Any);
  }
  m.addressGroup = QStringLiteral("ADDRESS") + match.captured(1);
  return m;
}

// The meaning of a heading the vocabulary lists hold, with the part of the
// name, reading or address it names.
ImportColumnMeaning ListedMeaning(int list, const QString& folded) {
  QString bare = BareHeading(folded);
  switch (list) {
    case kFieldKana: {
      const ImportPart part = Plain(bare) == QStringLiteral("ｶﾅ名") ? ImportPart::WholeName : ReadingPartOf(bare);
      return Meaning({kFieldKana}, part == ImportPart::None ? ImportPart::WholeName : part);
    }
    case kFieldBunrui: {
      ImportColumnMeaning m = Meaning({kFieldBunrui});
      m.category = true;
      return m;
    }
    case kFieldName: {
      const ImportPart part = NamePartOf(bare, false);
      return Meaning({kFieldName}, part == ImportPart::None ? ImportPart::WholeName : part);
    }
    case kFieldTel: {
      if (IsMobileHeading(QStringLiteral(",") + folded + u',') || bare.contains(QStringLiteral("携帯"))) return MobileMeaning();
      ImportColumnMeaning m = PhoneMeaning(Place::Any);
      m.telephone = IsTelephoneHeading(QStringLiteral(",") + folded + u',');
      return m;
    }
    case kFieldJitaku: return PhoneMeaning(Place::Home);
    case kFieldKaisyaTel: return PhoneMeaning(Place::Company);
    case kFieldMail: return MailMeaning();
    case kFieldKaisyaFax: {
      if (TakePlace(bare) == Place::Company) return FaxMeaning(Place::Company);
      ImportColumnMeaning m = FaxMeaning(Place::Any);
      m.fax = IsFaxHeading(QStringLiteral(",") + folded + u',');
      return m;
    }
    case kFieldYobi:
      return ContainsAny(bare, {QStringLiteral("FAX"), QStringLiteral("ﾌｧｯｸｽ")}) ? FaxMeaning(Place::Home)
                                                                              : Meaning({kFieldYobi}, ImportPart::None, true);
    case kFieldZip: return Meaning({kFieldZip}, ImportPart::None, true);
    case kImportListCompanyZip: return Meaning({kFieldKaisyaZip}, ImportPart::None, true);
    case kFieldAddress1:
    case kFieldAddress2:
    case kImportListCompanyAddress1:
    case kImportListCompanyAddress2: {
      const bool company = list >= kImportListCompanyZip;
      TakePlace(bare);
      ImportPart part = AddressPartOf(bare);
      if (part == ImportPart::None)
        part = list == kFieldAddress1 || list == kImportListCompanyAddress1 ? ImportPart::Street : ImportPart::Building;
      return AddressMeaning(part, company ? Place::Company : Place::Home);
    }
    default:
      if (const std::optional<ImportColumnMeaning> joint = JointMeaning(bare)) return *joint;
      return Meaning({list});
  }
}

// A heading no list names, read by its words.
ImportColumnMeaning MeaningByWords(const QString& folded) {
  QString bare = BareHeading(folded);
  if (bare.isEmpty()) return {};
  if (ContainsAny(bare, ReadingWords())) {
    // A company's reading has no field; a person's is the reading.
    if (ContainsAny(bare, {QStringLiteral("会社"), QStringLiteral("勤務先"), QStringLiteral("COMPANY"), QStringLiteral("ORGANIZATION")}))
      return {};
    const ImportPart part = ReadingPartOf(bare);
    return part == ImportPart::None ? ImportColumnMeaning{} : Meaning({kFieldKana}, part);
  }
  if (const std::optional<ImportColumnMeaning> address = NumberedAddressMeaning(bare)) return *address;
  if (const std::optional<ImportColumnMeaning> phone = LabelledPhoneMeaning(bare)) return *phone;
  if (const std::optional<ImportColumnMeaning> mail = LabelledMailMeaning(bare)) return *mail;
  if (const std::optional<ImportColumnMeaning> site = LabelledWebsiteMeaning(bare)) return *site;
  {
    static const QStringList groups{QStringLiteral("LABELS"), QStringLiteral("GROUPMEMBERSHIP"), QStringLiteral("GROUPS"),
                                    QStringLiteral("GROUP"), QStringLiteral("CATEGORIES"), QStringLiteral("ｸﾞﾙｰﾌﾟ"),
                                    QStringLiteral("分類項目")};
    if (groups.contains(Plain(bare))) return Meaning({kFieldBunrui}, ImportPart::Groups);
  }
  // The kind or label of a column beside it that no label places by
  // (Website 1 - Type) is no value of ours.
  if (bare.endsWith(QStringLiteral("TYPE")) || bare.endsWith(QStringLiteral("LABEL"))) return {};
  if (ContainsAny(bare, {QStringLiteral("DISPLAYNAME"), QStringLiteral("NICKNAME"), QStringLiteral("ﾆｯｸﾈｰﾑ")}))
    return Meaning({kFieldHandle});
  if (ContainsAny(bare, WebWords())) return Meaning({kFieldUrl});
  if (const std::optional<ImportColumnMeaning> joint = JointMeaning(bare)) return *joint;
  const bool companyName = ContainsAny(bare, {QStringLiteral("ORGANIZATION"), QStringLiteral("ORGANISATION"), QStringLiteral("DEPARTMENT"),
                                              QStringLiteral("部署"), QStringLiteral("所属")});
  if (companyName && ContainsAny(bare, {QStringLiteral("TITLE"), QStringLiteral("役職")})) return Meaning({kFieldPost});
  const QString whole = bare;
  const Place place = TakePlace(bare);
  // An address of another kind than home or company (Other Street, 番地
  // (その他)) is one of its own, kept apart from the home's.
  QString otherKind;
  QString addressBare = bare;
  if (place == Place::Any && ContainsAny(bare, OtherWords())) {
    otherKind = ContainsAny(bare, {QStringLiteral("OTHER")}) ? QStringLiteral("Other") : QStringLiteral("その他");
    addressBare = BareHeading(WithoutWords(bare, OtherWords()));
  }
  const auto ofOtherAddress = [&otherKind](ImportColumnMeaning m) {
    if (!otherKind.isEmpty()) {
      m.addressGroup = QStringLiteral("OTHER");
      m.addressKind = otherKind;
    }
    return m;
  };
  if (ContainsAny(bare, {QStringLiteral("FAX"), QStringLiteral("ﾌｧｯｸｽ"), QStringLiteral("ﾌｧｸｽ"), QStringLiteral("ﾌｧｸｼﾐﾘ")}))
    return FaxMeaning(place);
  if (ContainsAny(bare, {QStringLiteral("携帯"), QStringLiteral("MOBILE"), QStringLiteral("CELL"), QStringLiteral("PHS")}))
    return MobileMeaning();
  if (ContainsAny(bare, {QStringLiteral("電話"), QStringLiteral("TEL"), QStringLiteral("PHONE")})) return PhoneMeaning(place);
  if (ContainsAny(bare, {QStringLiteral("郵便番号"), QStringLiteral("〒"), QStringLiteral("ZIP"), QStringLiteral("POSTAL"),
                         QStringLiteral("POSTCODE")}))
    return ofOtherAddress(Meaning({place == Place::Company ? kFieldKaisyaZip : kFieldZip}, ImportPart::None, true));
  if (ContainsAny(bare, {QStringLiteral("ﾒｰﾙ"), QStringLiteral("MAIL"), QStringLiteral("EMAIL")})) return MailMeaning();
  const QString rest = Plain(bare);
  if (companyName || (place == Place::Company && (rest.isEmpty() || rest == QStringLiteral("名") ||
                                                   rest == QStringLiteral("NAME") || rest == QStringLiteral("名称"))))
    return Meaning({kFieldKaisyaName});
  if (const ImportPart part = AddressPartOf(addressBare); part != ImportPart::None)
    return ofOtherAddress(AddressMeaning(part, place));
  if (place == Place::Any) {
    if (const ImportPart part = NamePartOf(whole, false); part != ImportPart::None) return Meaning({kFieldName}, part);
  }
  if (ContainsAny(whole, {QStringLiteral("JOBTITLE"), QStringLiteral("役職"), QStringLiteral("肩書"), QStringLiteral("POSITION")}))
    return Meaning({kFieldPost});
  if (ContainsAny(whole, {QStringLiteral("NOTE"), QStringLiteral("ﾒﾓ"), QStringLiteral("備考"), QStringLiteral("COMMENT"),
                          QStringLiteral("ｺﾒﾝﾄ")}))
    return Meaning({kFieldBikou3});
  if (ContainsAny(whole, {QStringLiteral("BIRTHDAY"), QStringLiteral("誕生日"), QStringLiteral("生年月日")}))
    return Meaning({kFieldYobi}, ImportPart::None, true);
  return {};
}

}  // namespace

ImportColumnMeaning MeaningOfImportHeading(const QString& heading) {
  const QString folded = FoldedHeading(heading);
  if (folded.isEmpty()) return {};
  if (const int list = AddressImportListOf(QStringLiteral(",") + folded + u','); list != 0) return ListedMeaning(list, folded);
  if (const std::optional<ImportColumnMeaning> vcard = VCardMeaning(folded)) return *vcard;
  return MeaningByWords(folded);
}

ImportColumnMeaning PhoneLabelMeaning(const QString& label) {
  // A phone marks the number it calls first with "* " before its label.
  QString text = TrimBlanks(label);
  while (text.startsWith(u'*')) text = TrimBlanks(text.mid(1));
  QString bare = BareHeading(FoldedHeading(text));
  const Place place = TakePlace(bare);
  if (ContainsAny(bare, {QStringLiteral("FAX"), QStringLiteral("ﾌｧｯｸｽ"), QStringLiteral("ﾌｧｸｽ"), QStringLiteral("ﾌｧｸｼﾐﾘ")}))
    return FaxMeaning(place);
  if (ContainsAny(bare, {QStringLiteral("携帯"), QStringLiteral("MOBILE"), QStringLiteral("CELL"), QStringLiteral("IPHONE"),
                         QStringLiteral("PHS")}))
    return MobileMeaning();
  // What is left may only say that it is a telephone.
  static const QStringList plainPhone{QStringLiteral("TYPE"), QStringLiteral("PREF"), QStringLiteral("VOICE"),
                                      QStringLiteral("PHONE"), QStringLiteral("TEL"), QStringLiteral("電話"),
                                      QStringLiteral("番号"), QStringLiteral("電話番号")};
  for (const QString& word : bare.split(u'|', Qt::SkipEmptyParts))
    if (!plainPhone.contains(word)) return {};
  return PhoneMeaning(place);
}

AddressKind AddressLabelKind(const QString& label) {
  QString text = TrimBlanks(label);
  while (text.startsWith(u'*')) text = TrimBlanks(text.mid(1));
  QString bare = BareHeading(FoldedHeading(text));
  const Place place = TakePlace(bare);
  if (place == Place::Company) return AddressKind::Work;
  if (place == Place::Home) return AddressKind::Home;
  // What else a label may say without naming a kind: a vCard's preferred,
  // postal and parcel marks, or that it is an address.
  static const QStringList plain{QStringLiteral("TYPE"), QStringLiteral("PREF"), QStringLiteral("POSTAL"),
                                 QStringLiteral("PARCEL"), QStringLiteral("DOM"), QStringLiteral("INTL"),
                                 QStringLiteral("ADDRESS"), QStringLiteral("ADR"), QStringLiteral("住所")};
  for (const QString& word : bare.split(u'|', Qt::SkipEmptyParts))
    if (!plain.contains(word)) return AddressKind::Other;
  return AddressKind::Unstated;
}

QStringList ContactGroupsOf(const QString& cell) {
  static const QRegularExpression separators(QStringLiteral(":::|[;,、，；]"));
  QStringList groups;
  for (const QString& raw : cell.split(separators)) {
    QString name = TrimBlanks(raw);
    bool own = false;
    while (name.startsWith(u'*')) {
      name = TrimBlanks(name.mid(1));
      own = true;
    }
    if (name.isEmpty()) continue;
    // Every contact is in the phone's list of all contacts; a favourite is
    // the book's よく使う, which an imported entry is already.
    const QString plain = Plain(BareHeading(FoldedHeading(name)));
    if (own && (plain == QStringLiteral("MYCONTACTS") || plain == QStringLiteral("STARRED"))) continue;
    if (!groups.contains(name)) groups << name;
  }
  return groups;
}

bool IsJapanCountry(const QString& value) {
  static const QStringList japan{QStringLiteral("日本"), QStringLiteral("日本国"), QStringLiteral("JAPAN"), QStringLiteral("JP"),
                                 QStringLiteral("JPN"), QStringLiteral("ﾆﾎﾝ"), QStringLiteral("ﾆｯﾎﾟﾝ")};
  return japan.contains(Plain(BareHeading(FoldedHeading(value))));
}
