#pragma once
// The title of a to-do or memo page as the page header can hold it.
#include <QString>

// The title shortened, where the header band between left and right (mm)
// cannot hold it at the smallest size the header shrinks a title to, to the
// characters that fit there followed by "…". The header's own sizing then
// prints it inside the band.
QString HeaderTitleWithin(const QString& title, double left, double right);
