#pragma once
// How the windows' boxes take what the user types, keys and input-method
// words alike: every window sets its editable lists, its number boxes and
// its boxes with a length limit up through these, so that one rule holds in
// all of them.
#include <QString>

class QComboBox;
class QLineEdit;
class QWidget;

// An editable list whose box holds what the user typed. Qt's editable combo
// box completes a typed or committed word into the first item it begins
// (資源 became 資源ごみ), adds the typed text to the list on Return, and, when
// editing ends on a text equal to an item, selects that item as if it had
// been picked (a chart title equal to a sample's name loaded the sample). All
// three are left out: an item takes the box's place only when the user picks
// it from the list.
void SetUpTypedTextList(QComboBox* list);
// True for a list set up so (the check over every window asks).
bool IsTypedTextList(const QComboBox* list);

// A box for a number. An input method gives its digits full width (２０): the
// box holds them as the ASCII digits and signs they stand for, whether typed,
// committed, pasted or read from a file, so that everything that reads the
// box reads a number.
void SetUpNumberBox(QLineEdit* box);
// A number box whose count the window cannot do without (sheets, rows):
// caption names it in the message CountBoxesHoldNumbers shows.
void SetUpCountBox(QLineEdit* box, const QString& caption);
bool IsNumberBox(const QLineEdit* box);

// A box for a date ("yyyy/mm/dd") or a time. The input method gives its
// digits, slashes, hyphens and colons full width (２０２５／０１／０２): the
// box holds them as ASCII by the number boxes' own rule, so that a date
// typed either way is the same date to everything that reads it.
void SetUpDateBox(QLineEdit* box);
bool IsDateBox(const QLineEdit* box);

// Before a window acts on its counts (prints): the first count box shown in
// the window whose text reads as no number is named in a message, given the
// focus, and false is returned; true when every one holds a number.
bool CountBoxesHoldNumbers(QWidget* window);

// A box that takes at most `characters` characters. Qt cuts a word the input
// method commits at the limit, silently (東京都 became 東京); here a commit
// that would pass the limit is refused whole, with a beep and a tip at the
// box naming the word, and the box keeps its text. The limit is the box's
// maxLength when the word comes, so a box widened for a longer text read
// from a file keeps that room.
void LimitTypedLength(QLineEdit* box, int characters);
bool HasTypedLengthGuard(const QLineEdit* box);
