#pragma once
// What a Japanese input method in its default (hiragana) mode commits for the
// keys a number, a date, a time, a telephone number or a postal code is typed
// with, beside the ASCII each stands for: the whole full-width ASCII range,
// and the marks it gives in place of "/", "-", ".", "," and the blank.
#include <QChar>
#include <QString>
#include <random>
#include <utility>
#include <vector>

namespace testing_keys {

inline std::vector<std::pair<QChar, QChar>> InputMethodKeys() {
  std::vector<std::pair<QChar, QChar>> keys;
  for (char16_t u = 0xFF01; u <= 0xFF5E; ++u) keys.emplace_back(QChar(u), QChar(char16_t(u - 0xFF01 + 0x21)));
  const std::pair<char16_t, char16_t> marks[] = {{u'・', u'/'}, {u'−', u'-'}, {u'ー', u'-'}, {u'‐', u'-'},
                                                 {u'ｰ', u'-'},  {u'。', u'.'}, {u'、', u','}, {u'　', u' '}};
  for (const auto& [typed, meant] : marks) keys.emplace_back(QChar(typed), QChar(meant));
  return keys;
}

// The ASCII text as a user may have typed it: each character kept, or
// replaced by one of the characters the input method gives for it, at random.
inline QString AsTyped(const QString& ascii, std::mt19937& random) {
  static const std::vector<std::pair<QChar, QChar>> keys = InputMethodKeys();
  QString typed;
  for (const QChar c : ascii) {
    std::vector<QChar> forms{c};
    for (const auto& [im, meant] : keys)
      if (meant == c) forms.push_back(im);
    typed += forms[random() % forms.size()];
  }
  return typed;
}

}  // namespace testing_keys
