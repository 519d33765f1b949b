#pragma once
// How the windows' boxes take what the user types, keys and input-method
// words alike: every window sets its editable lists, its number boxes and
// its boxes with a length limit up through these, so that one rule holds in
// all of them.
#include <QString>
#include <optional>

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
// caption names a box that has no label of its own in the message
// CountBoxesHoldNumbers shows.
void SetUpNumberBox(QLineEdit* box, const QString& caption = QString());
// A number box whose count the window cannot do without (sheets, rows):
// caption names it in the message CountBoxesHoldNumbers shows.
void SetUpCountBox(QLineEdit* box, const QString& caption);
bool IsNumberBox(const QLineEdit* box);

// A box for a date ("yyyy/mm/dd") or a time. The input method gives its
// digits, slashes, hyphens and colons full width (２０２５／０１／０２) and
// its slash as "・": the box holds them as ASCII by the number boxes' own
// rule, and a date read when editing ends is held as "yyyy/mm/dd", so that a
// date typed either way is the same date to everything that reads it.
void SetUpDateBox(QLineEdit* box);
bool IsDateBox(const QLineEdit* box);

// Before a window acts on its numbers (prints): the first number box shown
// in the window that reads as no number (a count also when it is empty) is
// named in a message with what it holds, given the focus, and false is
// returned; true when every one holds a number. A box is named by its
// count caption, else by the label whose buddy it is.
bool CountBoxesHoldNumbers(QWidget* window);

// A date box's date as "yyyy/mm/dd" (put into the box), or "" for an empty
// box. A text that reads as no date is told, naming caption and the text,
// and the box gets the focus: nothing then.
std::optional<QString> DateBoxText(QLineEdit* box, const QString& caption);

// A box that takes at most `characters` characters. Qt cuts a word the input
// method commits at the limit, silently (東京都 became 東京); here a commit
// that would pass the limit is refused whole, with a beep and a tip at the
// box naming the word, and the box keeps its text. The limit is the box's
// maxLength when the word comes, so a box widened for a longer text read
// from a file keeps that room.
void LimitTypedLength(QLineEdit* box, int characters);
bool HasTypedLengthGuard(const QLineEdit* box);
