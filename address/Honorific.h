#pragma once
// The addressee line of labels, postcards and envelopes.
#include <QString>
#include <QStringList>

// The name with its honorific set off by a blank when it already carries one
// (殿, 様, " 行", 御中, 先生), unchanged when it ends in ちゃん, さん or くん,
// else followed by " 御中" when a position is given and " 様" when not.
// The name ends where it is seen to end: an honorific typed before the
// closers of a right-to-left name's isolate, or before a directional mark,
// is found there, and the honorific always follows the whole name as the
// page reads, the name kept to itself (IsolatedField) when it holds
// right-to-left text or bidirectional controls.
QString SplitHonorific(const QString& position, const QString& name);

// The names of a name field: one, or those of one household (連名), each
// on a line of its own ("\n" in the field); lines left blank name no one,
// so an empty field has none.
QStringList AddresseeNames(const QString& nameField);
