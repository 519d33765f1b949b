#pragma once
// The dialog behind "プリンタの設定": which paper, turned which way and fed
// from where, a printer's jobs print on, on one side or both, at which
// resolution (of those the queue names). It opens on the printer the jobs go
// to, the PDF printer included, and shows the paper kept for it; OK keeps
// exactly what it shows. (Qt's own print dialog starts every queue on its
// default media and every PDF job on the first queue, so the choice it
// returned was not the one the user saw.)
#include <QByteArrayList>
#include <QDialog>
#include <QPageSize>
#include <functional>
#include <optional>

#include "PrinterSetup.h"
#include "core/print/PrinterInfo.h"

class QComboBox;
class QLabel;
class QRadioButton;

class PrinterSetupDialog : public QDialog {
 public:
  // Shows the choice with what is known of its printer, asking the print
  // service nothing: it opens at once whatever the service does.
  PrinterSetupDialog(const PrinterSetupChoice& choice, QWidget* owner);

  // Fills in from the service: the choice ask gives (asked on the service,
  // the dialog taking no input meanwhile), its printer's papers and state.
  void fillIn(const std::function<PrinterSetupChoice()>& ask);

  // The printer and paper the dialog shows now.
  PrinterSetupChoice choice() const;

  QComboBox* Cmb_printer = nullptr;
  QComboBox* Cmb_paper = nullptr;
  QRadioButton* Opt_portrait = nullptr;
  QRadioButton* Opt_landscape = nullptr;
  QComboBox* Cmb_source = nullptr;
  QComboBox* Cmb_sides = nullptr;
  QComboBox* Cmb_resolution = nullptr;
  // The chosen queue's state and the service's reason, when it is not idle.
  QLabel* Lbl_state = nullptr;

 private:
  // Lists the printers, the one shown selected (added when not listed).
  void showPrinters(const QStringList& names, const QString& shown);
  // Fills the paper and source lists and the state for the printer shown,
  // selecting what the given choice holds, or else the paper its next job
  // would get.
  void showPaperOf(std::optional<PaperChoice> paper);
  // queue: what the service says of the printer (its trays: none known,
  // every tray; its sides and resolutions: none known, the program's own).
  void showPaper(const QString& printer, const PaperChoice& paper, const QueuePapersAnswer& queue,
                 const QString& state);
  void Cmb_printer_Change();
};
