#pragma once
// The personal information sheet: one organiser page about the entry in the
// editor, its names, numbers, company, address, mail and remarks in labelled
// rows between rules, and an empty table for dated notes below.
#include <QString>

class AddressRecord;

// The user's names for the free fields, as the editor's labels show them.
struct PersonalInfoCaptions {
  QString yobi;    // 予備
  QString biko1;   // 備考
  QString biko2;   // 備考2
};

namespace print {
class PageContext;
}

// Draws the sheet of the entry (the editor's texts, trimmed) between left and
// right through the context (the job's paper, surface and pen); an entry
// without a reading gives the blank form. Gives back what the user must be
// told of rows it could not print (empty: none).
QString PrintPersonalInfoPage(print::PageContext& context, const AddressRecord& entry,
                              const PersonalInfoCaptions& captions, double left, double right);
