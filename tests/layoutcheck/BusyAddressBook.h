#pragma once
// A real user's address book for the sweep: the longest Japanese addresses,
// companies, names and numbers one meets (a 26-character Kyoto address, a
// Yokohama address with its house number, 20- and 40-digit numbers), long
// mail addresses, and one person with 45 lines of remarks. The first person
// carries the longest of everything: the designs of one person (the
// personal sheet, postcards, envelopes) print them.
#include <QString>
#include <QStringList>

// The address file's lines after the header, as the window writes them.
QStringList BusyAddressLines();
// The name of the person with the longest of everything.
QString BusyAddressFeaturedName();
// The featured person's 45 lines of remarks.
QStringList BusyRemarkLines();
// Every field's text, for the cut check.
QStringList BusyAddressFields();
