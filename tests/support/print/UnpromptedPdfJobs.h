#pragma once
// Jobs that run from the print dialog on, as a user would start them, with
// nobody to answer: the test's own program folder with the default settings,
// today held at 10 March 2008, no printing-system queue (asking CUPS for its
// queues before every job cost more than drawing it), the PDF printer chosen
// and its dialog answered, and every message answered OK and kept for the
// test to read. Where the PDF goes is the test's choice (a file dialog
// handler, or a recording surface in place of the printer).
#include <QString>
#include <QStringList>

// Sets the program up in home; each message's text is appended to shown.
void StartUnpromptedPdfJobs(const QString& home, QStringList& shown);
// Puts back the dialog, message handler, queues, printer, job and paper, so
// that the next test starts clean.
void EndUnpromptedPdfJobs();
