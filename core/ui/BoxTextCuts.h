#pragma once
// Texts read from a file into a window's boxes, each cut by the one fit
// (core/text/TextBoxFit.h) to what its box can show, with the whole text
// kept for saving.
//
// A window holds one BoxTextCuts and gives every text a file hands a box
// through Show, never setPlainText or setText: a box then never takes a line
// that would keep the window from answering. What a load cut is told once,
// naming the file and the boxes. Saving takes TextToSave: a box the user
// left as it was shown saves the file's whole text, so that an untouched
// long line reaches the file unchanged; a box the user changed saves what
// it shows, and only after AgreeToDropCuts has told the user what goes and
// the user agreed.
#include <QPointer>
#include <QString>
#include <vector>

#include "core/text/TextBoxFit.h"

class QLineEdit;
class QPlainTextEdit;
class QWidget;

class BoxTextCuts {
 public:
  // Starts a load of fileName (the name the message shows): what the boxes
  // are given from here on is told by the next TellCuts.
  void BeginLoad(const QString& fileName);
  // Gives the box the text cut to what it shows (a multi-line box line by
  // line) and keeps the whole text when anything was cut; caption names the
  // box in the messages. A box given a text within the limits keeps no cut.
  void Show(QPlainTextEdit* box, const QString& text, const QString& caption);
  void Show(QLineEdit* box, const QString& text, const QString& caption);
  // Where a window's printing takes its texts: only from its boxes, or from
  // its file too (the address book prints its lists from the file, whole,
  // and one entry from the editor's boxes), where the message could not say
  // that only what is shown prints.
  enum class Prints { FromBoxes, FromFileToo };
  // Tells, once, what the boxes given texts since BeginLoad show cut, naming
  // the file, and that only what is shown prints where that is so; nothing
  // when nothing was cut.
  void TellCuts(Prints prints = Prints::FromBoxes);

  // What saving writes for the box: the whole text read while the box shows
  // what it was given, else the box's text.
  QString TextToSave(const QPlainTextEdit* box) const;
  QString TextToSave(const QLineEdit* box) const;
  // Asked before a save: a box that shows a cut text and was changed would
  // save without what it never showed. Names those boxes and asks, No being
  // the default; true when there are none or the user agreed.
  bool AgreeToDropCuts() const;
  // After a save succeeded: a changed box's text is now the file's, so it
  // keeps no cut; an unchanged one still shows the cut text of a whole text
  // the file holds.
  void Saved();
  // True while some box shows a cut text.
  bool HoldsCuts() const;

 private:
  struct Cut {
    QPointer<QWidget> box;
    QString caption;
    QString whole;  // the text the box was given
    QString shown;  // what the box showed after it
    qsizetype longestCut = 0;
    bool thisLoad = false;
  };
  void record(QWidget* box, const QString& text, const BoxTextFit& fit, const QString& shown, const QString& caption);
  const Cut* cutOf(const QWidget* box) const;
  bool changed(const Cut& cut) const;
  std::vector<Cut> cuts_;
  QString fileName_;
};
