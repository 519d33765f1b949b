#pragma once
// What the close question protects, kept over an end the user never
// answered: when the program is ended from outside (a logout's SIGTERM,
// SIGHUP, the session manager's Quit, a lost display), each window that
// holds unsaved work leaves a recovery copy of it (core/settings/
// RecoveryCopies), and the next start offers each copy: taken, it goes back
// into its window and through the window's ordinary save, with that save's
// questions, checks, backups and encoding, and removed once that save has
// written it; declined, it is removed. No data file is written at the end.
// A window whose save replaces its data file whole has the file's state
// kept with the copy: a file changed since is named before anything is
// saved, with the choice of a new file beside it. A copy that could not be
// kept is told at the next start.
//
// A window joins by holding a RecoverableWork while it lives:
//
//   RecoverableWork recoverable_{this, QStringLiteral("memo"), {
//       .keep = [this] { return unsavedWork(); },
//       .take = [this](const RecoveryCopy& copy) { return takeWork(copy); },
//       .save = [this] { return saveTakenWork(); }}};
#include <QString>
#include <functional>
#include <optional>

#include "core/platform/ProgramExit.h"
#include "core/settings/RecoveryCopies.h"

class PageWindow;
class QObject;
class QWidget;

struct RecoverableWorkHooks {
  // A copy of the window's unsaved work (its window name, data file, excerpt
  // and fields; the rest is filled in), or nothing while it holds none. Runs
  // as the program ends: it asks nothing, and touches nothing of the display,
  // which may be gone.
  std::function<std::optional<RecoveryCopy>()> keep;
  // Takes a copy back into the window as its unsaved work; false when the
  // window cannot (it has told the user why), and the copy stays. Asked
  // only of a window that holds no unsaved work of its own (keep gives
  // nothing): one that does is named and keeps it, and the copy waits.
  std::function<bool(const RecoveryCopy&)> take;
  // Saves what it took the window's ordinary way; true once it is written.
  // A save the user stops leaves the work in the window, where the close
  // question guards it, and the copy in its folder.
  std::function<bool()> save;
  // True when the save writes the data file whole over what it holds (a
  // table, a chart, a picture); false when it merges into the file as it is
  // then (the memo's entries, the card's head), and a file changed since
  // loses nothing.
  bool replacesFile = true;
  // The files the save writes for a data file (its path on disk), the data
  // file first: a picture and its side file. Each is stamped with the copy
  // and named when it changed since. Without it, the data file alone.
  std::function<QStringList(const QString& dataFilePath)> savedFiles = nullptr;
};

class RecoverableWork {
 public:
  RecoverableWork(QWidget* window, QString pageKind, RecoverableWorkHooks hooks);
  ~RecoverableWork();
  RecoverableWork(const RecoverableWork&) = delete;
  RecoverableWork& operator=(const RecoverableWork&) = delete;

  QWidget* window() const { return window_; }
  const QString& pageKind() const { return pageKind_; }
  const RecoverableWorkHooks& hooks() const { return hooks_; }

  // The copy the window's work was taken from while it is not yet saved,
  // and the data file's state that copy kept: a later copy of the same
  // work takes its place and keeps that state.
  QString takenFrom;
  QString takenFileStamp;

 private:
  QWidget* window_;
  QString pageKind_;
  RecoverableWorkHooks hooks_;
};

// True when the window has joined: every window whose close asks about
// unsaved work must (AskBeforeLosingChanges checks it).
bool JoinsRecoverableWork(const QWidget* window);

// Leaves a recovery copy of every joined window's unsaved work; the files
// written. What an end from outside runs first; a copy that cannot be
// written is noted for the next start (NoteUnkeptRecoveryCopy) and named
// on standard error, as nobody can be asked any more.
QStringList KeepRecoverableWork();

// Opens (or brings forward) the page window of a keyword; nullptr when it
// cannot be opened.
using RecoveryPageOpener = std::function<PageWindow*(const QString& pageKind)>;

// Tells each copy an earlier run could not keep, then offers each copy it
// left, oldest first, naming its window, its data file, when it was kept
// and what it begins with. Yes: the copy goes to the window openPage gives,
// the window saves it, and the copy is removed once that save has written
// it; a data file changed since the copy was kept is asked about first
// (RecoveredFileChangedQuestion). No: the copy is removed. Cancel: it waits
// for the next start. A copy that cannot be read is named and left where
// it is.
void OfferRecoveredWork(const RecoveryPageOpener& openPage);

// The question asked for a copy.
QString RecoveredWorkQuestion(const RecoveryCopy& copy);
// The question asked before a copy is saved over a data file (or a file
// saved with it) that changed after the copy was kept, naming those files;
// yes saves to newName beside it. A window that merges into its file (merges)
// is asked the same when its restore's save was cut short by a kill and the
// file changed since.
QString RecoveredFileChangedQuestion(const RecoveryCopy& copy, const QStringList& changedFiles, const QString& newName,
                                     bool merges = false);
// The message of a copy that could not be kept.
QString UnkeptWorkMessage(const UnkeptRecoveryNote& note);
// The message of a copy a kill cut short while it was written.
QString HalfWrittenWorkMessage(const HalfWrittenRecoveryCopy& copy);
// The message of a copy whose restore had saved it before a kill: it goes.
QString RestoredBeforeMessage(const RecoveryCopy& copy);
// Where a copy's data file lies: a window names a file beside the program
// by its name alone.
QString RecoveryDataFilePath(const QString& dataFile);
// A name beside the data file that no file has yet, in the form the window
// names its file: "kotsuhi.csv" gives "kotsuhi（復元）.csv".
QString RecoveredFileNewName(const QString& dataFile);

// At start-up: a look for the copies' folder once the work held for the
// first paint runs, and the offer on the event loop's next turn when it is
// there. Nothing is asked of a program that is ending.
void OfferRecoveredWorkAfterFirstPaint(QObject* context, RecoveryPageOpener openPage);
