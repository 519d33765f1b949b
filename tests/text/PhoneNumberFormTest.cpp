// Telephone numbers split as people write them, only where the digits say
// for certain where.
#include <gtest/gtest.h>

#include "core/text/PhoneNumberForm.h"

namespace {

TEST(PhoneNumberForm, SplitsOnlyWhereTheDigitsSayWhere) {
  const struct {
    const char* digits;
    const char* written;
  } rows[] = {
      // Tokyo and Osaka: the area code is 0 and one digit.
      {"0312345678", "03-1234-5678"},
      {"0687654321", "06-8765-4321"},
      // Mobiles, IP telephones and machine lines.
      {"09011112222", "090-1111-2222"},
      {"08011112222", "080-1111-2222"},
      {"07011112222", "070-1111-2222"},
      {"05011112222", "050-1111-2222"},
      {"02011112222", "020-1111-2222"},
      // Free dial and navi dial.
      {"0120123456", "0120-123-456"},
      {"0570123456", "0570-123-456"},
      {"08001234567", "0800-123-4567"},
      // Area codes of three to five digits cannot be told from the digits:
      // 045-123-4567 and 0466-12-3456 look alike.
      {"0451234567", "0451234567"},
      {"0466123456", "0466123456"},
      {"0112345678", "0112345678"},
      // Not a whole number, or not one of digits alone.
      {"031234567", "031234567"},
      {"090111122223", "090111122223"},
      {"3123456789", "3123456789"},
      {"03-1234-5678", "03-1234-5678"},
      {"０３１２３４５６７８", "０３１２３４５６７８"},
      {"", ""},
  };
  for (const auto& r : rows)
    EXPECT_EQ(DashedPhoneNumber(QString::fromUtf8(r.digits)), QString::fromUtf8(r.written)) << r.digits;
}

}  // namespace
