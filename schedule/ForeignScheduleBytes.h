#pragma once
// A schedule file whose bytes are not code page 932 text (not text at all,
// or bytes no other encoding reads either) must not be rewritten unseen: one
// added entry would re-encode every line (platform::FindTextIn tells what
// the bytes are). What the window says when it was left read-only.
#include <QString>

// Said when an edit is tried on a file left read-only.
QString ReadOnlyScheduleMessage(const QString& schedulePath);
