#pragma once
// A heavy user's schedule window for the sweep: the schedule file of a leap
// year (2008) with three to eight entries on most days, in every kind of
// line the file has (times, colours, symbols, details, weekly, monthly,
// nth-weekday, month-nth-weekday, yearly and anniversary lines, holidays,
// rest and working days), and every option that adds a text to a day ticked
// (六曜, 月齢, 週No, colours, recurring entries, holiday names).
#include <QStringList>

#include "core/settings/PaperSettings.h"
#include "schedule/DaySchedule.h"
#include "schedule/SchedulePrintSource.h"

class BusyScheduleSource : public SchedulePrintSource {
 public:
  BusyScheduleSource();
  // The same window over other lines of a schedule file.
  explicit BusyScheduleSource(QStringList lines);
  BusyScheduleSource(const BusyScheduleSource&) = delete;
  BusyScheduleSource& operator=(const BusyScheduleSource&) = delete;

  // The lines of the schedule file, as the window writes them.
  static const QStringList& Lines();
  // Every entry's text as typed, for the cut check.
  static const QStringList& EntryTexts();

  // Chooses a design and layout by index, from a day, for sheets.
  void choose(int designIndex, int layoutIndex, const QDate& day, int sheets);

  ScheduleOptions options;
  SchedulePrintControls controls;

  ScheduleOptions& PrintOptions() override { return options; }
  SchedulePrintControls PrintControls() const override { return controls; }
  const PaperSettingsData& PrintPaper() const override { return PaperSettings; }
  void GetDaySchedule(const QDate& day, QStringList& texts, DayKind& kind) override;
  QString PrintScheduleFileName() const override { return QStringLiteral("diduvuv.txt"); }
  bool ScheduleFileReadable() const override { return true; }
  QWidget* PrintBusyWindow() override { return nullptr; }

 private:
  QStringList lines_;
  DaySchedule lookup_;
};
