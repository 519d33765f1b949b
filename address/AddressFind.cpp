/*
 * Matches address-file lines against the find keys: each key is expanded once into its typed form
 * plus the half-width forms the book stores, and a line matches when some row's first key, and its
 * second where filled, occurs in it.
 */
#include "AddressFind.h"

#include "AddressTextConversions.h"
#include "ReadingKeys.h"
#include "core/text/TypedNumbers.h"

namespace {

// The key as typed first, then each stored form that differs from it.
QStringList StoredFormsOfFindKey(const QString& key) {
  // No forms for an empty key, which matches() reads as an unfilled row.
  if (key.isEmpty()) return {};
  QStringList forms{key};
  // A conversion that gives nothing, or repeats a form already listed, adds nothing.
  for (const QString& form : {NormalizePhoneChars(key), PostalCodeText(key), HalfWidthReading(key)})
    if (!form.isEmpty() && !forms.contains(form)) forms << form;
  return forms;
}

bool HoldsSomeForm(const QString& line, const QStringList& forms) {
  for (const QString& form : forms)
    if (line.contains(form)) return true;
  return false;
}

}  // namespace

bool AnyFindKey(const AddressFindKeys& keys) {
  for (int r = 0; r < 3; ++r)
    if (!keys.key1[r].isEmpty() || !keys.key2[r].isEmpty()) return true;
  return false;
}

AddressFindMatcher::AddressFindMatcher(const AddressFindKeys& keys) {
  for (int r = 0; r < 3; ++r) {
    key1_[r] = StoredFormsOfFindKey(keys.key1[r]);
    key2_[r] = StoredFormsOfFindKey(keys.key2[r]);
  }
}

bool AddressFindMatcher::matches(const QString& rawLine) const {
  for (int r = 0; r < 3; ++r) {
    if (key1_[r].isEmpty()) continue;
    if (!HoldsSomeForm(rawLine, key1_[r])) continue;
    // An empty second key asks nothing more, so that row matches on its first key alone.
    if (key2_[r].isEmpty() || HoldsSomeForm(rawLine, key2_[r])) return true;
  }
  return false;
}

bool LineMatchesFindKeys(const QString& rawLine, const AddressFindKeys& keys) {
  // The keys are prepared again on every call.
  return AddressFindMatcher(keys).matches(rawLine);
}
