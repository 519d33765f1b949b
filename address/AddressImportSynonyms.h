#pragma once
// The heading vocabulary of the address import: which of our fields a column
// of another program's address CSV feeds, by the column's heading. Headings
// are compared after trimming, upper-casing and turning half-width, framed in
// commas so that one name never matches part of another.
#include <QList>
#include <QString>

// Lists of headings that feed no field of their own number: the company's
// postal code and address lines.
constexpr int kImportListCompanyZip = 60;
constexpr int kImportListCompanyAddress1 = 61;
constexpr int kImportListCompanyAddress2 = 62;

// The heading as the lists hold it: trimmed, upper-cased, half-width, and
// framed as ",heading,".
QString FramedImportHeading(const QString& heading);

// The number of the first list (1 to 21, then 60 to 62) that holds the framed
// heading, or 0. A name in several lists belongs to the lowest one.
int AddressImportListOf(const QString& framedHeading);

// The three headings the import treats on their own: the telephone and fax
// columns (compared whole) and the mobile column.
bool IsTelephoneHeading(const QString& framedHeading);
bool IsFaxHeading(const QString& framedHeading);
bool IsMobileHeading(const QString& framedHeading);

// The part of a field a column holds, for the fields that are put together
// from parts: the name and its reading surname first, the address as a
// Japanese address is written (prefecture, city, street; the building on the
// second line), whatever order the other program wrote its columns in.
enum class ImportPart {
  None,  // joined with the field's other columns in column order
  Surname,
  Given,
  Middle,
  WholeName,       // the name as one: taken where the parts are empty
  StructuredName,  // "family;given;middle;prefix;suffix" as a vCard writes it
  Country,
  Prefecture,
  City,
  Street,
  Building,
  StructuredAddress,  // "box;extended;street;city;region;code;country"
  Units,              // "organisation;unit": joined with blanks
  // The address as one text, as a phone's export writes it beside the parts
  // it was made of: taken only where the parts are empty.
  FormattedAddress,
  // A name of the household the entry is addressed to beside its own (連名),
  // and that name's honorific; `index` pairs them (0 for a column of several
  // names joined by 、 or ・).
  JointName,
  JointHonorific,
  // A telephone number whose kind the column beside it says in each line
  // (Phone 1 - Value beside Phone 1 - Label), and that label column.
  LabelledPhone,
  PhoneLabel,
  // A mail address whose kind the column beside it says in each line
  // (E-mail 1 - Value beside E-mail 1 - Label); its label column is a
  // PhoneLabel column paired the same way.
  LabelledMail,
  // A web address whose kind the column beside it says in each line
  // (Website 1 - Value beside Website 1 - Label or - Type), its label
  // column paired the same way.
  LabelledWebsite,
  // The groups the contact is filed under (Labels, Group Membership,
  // CATEGORIES, グループ): the book's category.
  Groups,
};

// Whose an address is, as its label or its columns' headings say: the
// home's, the company's, another kind (Other, 実家, a label of the user's
// own), or none stated.
enum class AddressKind { Unstated, Home, Work, Other };

// What a column means: the fields that can take its values, the one it
// belongs in first (empty: no field of ours means it), and the part it is.
struct ImportColumnMeaning {
  QList<int> fields;
  ImportPart part = ImportPart::None;
  // Named for one place or kind (自宅, 会社, 携帯): it claims its field
  // before a column that says only 電話 or FAX.
  bool specific = false;
  bool category = false;  // TRUE/FALSE values become 私用/仕事
  bool telephone = false;  // the heading is TEL alone
  bool fax = false;        // the heading is FAX alone
  // Of a joint name or its honorific: which of them (連名2 is 2).
  int index = 0;
  // Of a labelled telephone and its label: what the two headings share
  // (PHONE1 for Phone 1 - Value and Phone 1 - Label).
  QString pairKey;
  // Of one of the addresses a contact may have several of (Address 2 -
  // Street, Other City, ADR;TYPE=WORK): what its columns share, and the
  // label the file gives it where its headings say its kind (empty for a
  // numbered address, whose label column says it in each line). A column
  // of such an address with `addressLabel` true is that label column.
  QString addressGroup;
  QString addressKind;
  bool addressLabel = false;
  // A vCard's ADR column is one whole address of its own.
  bool ownAddress = false;
};

// The meaning of a heading, as the vocabulary lists name it or, for a
// heading they do not name, by the words it is made of (電話 (自宅),
// ファックス (会社), 都道府県, 建物名, Home Phone, Phonetic Last Name, ヨミ,
// the properties of a vCard such as TEL;TYPE=CELL or ADR;TYPE=WORK).
ImportColumnMeaning MeaningOfImportHeading(const QString& heading);

// The meaning of a telephone's kind as a phone writes its label (Mobile,
// Work Fax, 携帯, 自宅) or a vCard its types (CELL, WORK FAX): the one
// reading of a number's kind, for a column's heading and a line's label
// alike. No fields for a kind no field of ours takes (Pager, Main, Other);
// an empty label is a telephone of no stated kind.
ImportColumnMeaning PhoneLabelMeaning(const QString& label);

// Whose an address is, by its label as a phone writes it ("* Home", Work,
// Other, 自宅, 勤務先, 実家) or by a vCard's types (HOME, WORK, PREF).
AddressKind AddressLabelKind(const QString& label);

// The group names a contact's groups cell holds ("* myContacts ::: 友人",
// "友人;仕事", "友人,仕事"), in order, the mark of a phone's own groups off;
// the phone's list of all contacts and its favourites, which say nothing
// of the contact, left out.
QStringList ContactGroupsOf(const QString& cell);

// Whether a country value is Japan, whose addresses are written without it.
bool IsJapanCountry(const QString& value);
