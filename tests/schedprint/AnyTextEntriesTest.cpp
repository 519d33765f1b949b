// A schedule file another program saved as UTF-8, kept so when the window
// offered to convert it, prints its entries as the window shows them: 𠮷
// and 😀 (surrogate pairs), が written as か and U+3099, half-width ｶﾀｶﾅ, on
// dated, timed, colour, weekly, monthly, nth-weekday, anniversary and
// every-year entries, a holiday and a rest day with its symbol. The fixture
// file is read by the lookup as the window's print reads it.
#include "SchedulePrintKit.h"
#include "schedule_print/SchedulePrintButton.h"

namespace {

const QString kVoiced = QStringLiteral(u"か\u3099");

// The texts of a page joined in drawing order: a design that prints an
// entry a character at a time draws them one after another.
QString DrawnText(const std::vector<RecordedOp>& ops) {
  QString drawn;
  for (const RecordedOp& op : ops)
    if (op.kind == RecordedOp::Text || op.kind == RecordedOp::RotatedText) drawn += op.text;
  return drawn;
}

// Nothing is drawn that stands for a lost character ("?", U+FFFD), and no
// text drawn on its own holds half a surrogate pair or begins with a mark
// cut from its letter.
void ExpectWholeCharacters(const std::vector<RecordedOp>& ops, const char* design) {
  for (const RecordedOp& op : ops) {
    if (op.kind != RecordedOp::Text && op.kind != RecordedOp::RotatedText) continue;
    const QString& t = op.text;
    EXPECT_FALSE(t.contains(u'?') || t.contains(QChar(0xFFFD))) << design << ": " << t.toStdString();
    if (t.isEmpty()) continue;
    EXPECT_FALSE(t.front().isLowSurrogate() || t.back().isHighSurrogate() || t.front().isMark())
        << design << ": " << t.toStdString();
  }
}

class AnyTextEntriesTest : public SchedulePrintTest {
 protected:
  void SetUp() override {
    SchedulePrintTest::SetUp();
    WriteBytes(homeFile("utf8.txt"), ReadBytes(QStringLiteral(RINGPAD_TEST_FIXTURES "/utf8_schedule.txt")));
    source.scheduleFile = homeFile("utf8.txt");
  }
};

TEST_F(AnyTextEntriesTest, EveryDesignDrawsTheEntriesAsTheFileHoldsThem) {
  const QString timed = QStringLiteral("12:00 ") + kVoiced + QStringLiteral("😀");
  const QString colour = QStringLiteral("ｶﾅ") + kVoiced + QStringLiteral("😀");
  const QString ordinal = kVoiced + QStringLiteral("会");
  const struct {
    const char* name;
    int design;
    QDate day;
    QStringList entries;  // what the design has room for whole
  } designs[] = {
      {"month list",
       2,
       kMonday,
       {"😀誕生日", "𠮷野家", timed, "ｶﾀｶﾅ😀", "𠮷の日", ordinal, "𠮷開店(19)", colour, "ｶﾀｶﾅ休 😀", "𠮷の祝日"}},
      // Its cells cut the longer entries with "…".
      {"month grid", 5, kMonday, {"𠮷野家", "ｶﾀｶﾅ😀", "𠮷の日", ordinal, colour, "ｶﾀｶﾅ休 😀", "𠮷の祝日"}},
      {"weekly",
       12,
       kMonday,
       {"😀誕生日", "𠮷野家", timed, "ｶﾀｶﾅ😀", "𠮷の日", ordinal, "𠮷開店(19)", colour, "ｶﾀｶﾅ休 😀"}},
      {"day", 21, QDate(2009, 3, 6), {"𠮷の日"}},
      {"day, a holiday", 21, QDate(2009, 3, 20), {"𠮷の祝日"}},
  };
  for (const auto& d : designs) {
    printer().clearOps();
    source.choose(d.design, 0, d.day, QStringLiteral("1"));
    Cmd_print_Click(source);
    const QString drawn = DrawnText(printer().ops());
    for (const QString& entry : d.entries)
      EXPECT_TRUE(drawn.contains(entry)) << d.name << ": " << entry.toStdString() << " not in " << drawn.toStdString();
    ExpectWholeCharacters(printer().ops(), d.name);
  }
}

// The preview takes the same way to its picture.
TEST_F(AnyTextEntriesTest, ThePreviewShowsThemAsPrinted) {
  source.choose(2, 0, kMonday, QStringLiteral("1"));
  previewNext();
  Cmd_print_Click(source);
  ASSERT_GE(previewPagesShown(), 1);
  const QString drawn = DrawnText(preview().ops());
  for (const QString& entry :
       {QStringLiteral("😀誕生日"), QStringLiteral("𠮷野家"), QStringLiteral("ｶﾀｶﾅ😀"), kVoiced + QStringLiteral("会")})
    EXPECT_TRUE(drawn.contains(entry)) << entry.toStdString() << " not in " << drawn.toStdString();
  ExpectWholeCharacters(preview().ops(), "preview");
}

}  // namespace
