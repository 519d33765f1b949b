#include "PrinterSetupDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSize>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "FormHelpers.h"
#include "core/print/PrinterInfo.h"
#include "core/print/ServiceReasons.h"

namespace {

// The papers offered when a printer names none of its own (the PDF printer,
// a queue CUPS cannot describe): the sheets organiser refills are cut from.
QList<QPageSize> CommonPageSizes() {
  QList<QPageSize> sizes;
  for (QPageSize::PageSizeId id :
       {QPageSize::A3, QPageSize::A4, QPageSize::A5, QPageSize::A6, QPageSize::JisB4, QPageSize::JisB5,
        QPageSize::JisB6, QPageSize::Letter, QPageSize::Legal, QPageSize::Postcard})
    sizes.append(QPageSize(id));
  return sizes;
}

QList<QPageSize> OwnOrCommon(const QList<QPageSize>& own) { return own.isEmpty() ? CommonPageSizes() : own; }

// The trays a print job can ask a queue for; a PDF file has none.
QByteArrayList PaperSourcesOf(const QString& printer, const QByteArrayList& queueSources) {
  if (printer == kPdfPrinterName) return {QByteArray()};
  return PaperSourcesOfQueue(queueSources);
}

QString SidesName(const QByteArray& sides, const QByteArray& queueDefault) {
  QString name;
  if (sides == "two-sided-long-edge")
    name = QStringLiteral("両面（長辺とじ）");
  else if (sides == "two-sided-short-edge")
    name = QStringLiteral("両面（短辺とじ）");
  else if (sides == kOneSided)
    name = QStringLiteral("片面");
  else
    name = QString::fromLatin1(sides);
  return sides == queueDefault ? name + QStringLiteral("（プリンターの既定）") : name;
}

QString DotsPerInchName(QSize dpi) {
  if (dpi.width() == dpi.height()) return QStringLiteral("%1dpi").arg(dpi.width());
  return QStringLiteral("%1×%2dpi").arg(dpi.width()).arg(dpi.height());
}

// Fills a list with (name, value) items and selects the one holding `chosen`;
// a list of one item offers no choice.
template <class T>
void ShowChoices(QComboBox* list, const QList<std::pair<QString, T>>& items, const T& chosen) {
  list->clear();
  for (const auto& [name, value] : items) list->addItem(name, QVariant::fromValue(value));
  list->setCurrentIndex(std::max(0, list->findData(QVariant::fromValue(chosen))));
  list->setEnabled(list->count() > 1);
}

}  // namespace

PrinterSetupDialog::PrinterSetupDialog(const PrinterSetupChoice& choice, QWidget* owner) : QDialog(owner) {
  setWindowTitle(QStringLiteral("プリンタの設定"));
  Cmb_printer = new QComboBox(this);
  Cmb_printer->setObjectName(QStringLiteral("Cmb_printer"));
  // Opens with the printers known so far; the list is filled in when the
  // printing system answers, the printer shown staying as it is.
  showPrinters(KnownPrinterNames(), choice.printer);
  AskInstalledPrinterNames(this, [this](const QStringList& names) {
    const QSignalBlocker quiet(Cmb_printer);
    showPrinters(names, Cmb_printer->currentText());
  });
  Cmb_paper = new QComboBox(this);
  Cmb_paper->setObjectName(QStringLiteral("Cmb_paper"));
  Opt_portrait = new QRadioButton(QStringLiteral("縦"), this);
  Opt_landscape = new QRadioButton(QStringLiteral("横"), this);
  Cmb_source = new QComboBox(this);
  Cmb_source->setObjectName(QStringLiteral("Cmb_source"));
  Cmb_sides = new QComboBox(this);
  Cmb_sides->setObjectName(QStringLiteral("Cmb_sides"));
  Cmb_resolution = new QComboBox(this);
  Cmb_resolution->setObjectName(QStringLiteral("Cmb_resolution"));

  // The lists fill in when the service answers, with items longer than the
  // ones the dialog opened with (a queue named in Japanese, 「片面（プリンター
  // の既定）」): each list asks for its longest item, and the dialog grows
  // to them once filled in (ShowWholeItems).
  for (QComboBox* list : {Cmb_printer, Cmb_paper, Cmb_source, Cmb_sides, Cmb_resolution})
    list->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  auto* turn = new QHBoxLayout;
  turn->addWidget(Opt_portrait);
  turn->addWidget(Opt_landscape);
  turn->addStretch();
  auto* form = new QFormLayout;
  form->addRow(QStringLiteral("プリンター"), Cmb_printer);
  form->addRow(QStringLiteral("用紙サイズ"), Cmb_paper);
  form->addRow(QStringLiteral("印刷の向き"), turn);
  form->addRow(QStringLiteral("給紙方法"), Cmb_source);
  form->addRow(QStringLiteral("両面印刷"), Cmb_sides);
  form->addRow(QStringLiteral("解像度"), Cmb_resolution);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
  buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("キャンセル"));
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  Lbl_state = new QLabel(this);
  Lbl_state->setObjectName(QStringLiteral("Lbl_state"));
  Lbl_state->setWordWrap(true);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(Lbl_state);
  layout->addWidget(buttons);

  showPaper(choice.printer, choice.paper, KnownQueuePapers(choice.printer), QString());
  connect(Cmb_printer, &QComboBox::currentIndexChanged, this, [this] { Cmb_printer_Change(); });
}

void PrinterSetupDialog::fillIn(const std::function<PrinterSetupChoice()>& ask) {
  setEnabled(false);
  const PrinterSetupChoice choice = ask();
  {
    const QSignalBlocker quiet(Cmb_printer);
    showPrinters(KnownPrinterNames(), choice.printer);
  }
  showPaperOf(choice.paper);
}

void PrinterSetupDialog::showPrinters(const QStringList& names, const QString& shown) {
  Cmb_printer->clear();
  Cmb_printer->addItems(names);
  // A printer not known yet (nothing read from the service) is not listed.
  if (!shown.isEmpty() && Cmb_printer->findText(shown) < 0) Cmb_printer->addItem(shown);
  Cmb_printer->setCurrentIndex(shown.isEmpty() ? -1 : Cmb_printer->findText(shown));
  ShowWholeItems(this);
}

void PrinterSetupDialog::showPaperOf(std::optional<PaperChoice> chosen) {
  const QString printer = Cmb_printer->currentText();
  // The dialog takes no choice while the service is asked about the
  // printer (the answer would be for the printer chosen before).
  setEnabled(false);
  const PaperChoice paper = chosen ? *chosen : ShownPaperChoice(printer);
  const QueuePapersAnswer papers = QueuePapers(printer);
  const QueueReport report = QueueReportOf(printer);
  setEnabled(true);
  // Another printer shown since (the list filled in meanwhile) has its own.
  if (Cmb_printer->currentText() != printer) return;
  showPaper(printer, paper, papers, QueueStateLine(report));
}

void PrinterSetupDialog::showPaper(const QString& printer, const PaperChoice& paper, const QueuePapersAnswer& queue,
                                   const QString& state) {
  QList<QPageSize> sizes = OwnOrCommon(queue.sizes);
  const auto shown = [&](const QPageSize& size) {
    for (int i = 0; i < sizes.size(); ++i)
      if (sizes[i].isEquivalentTo(size)) return i;
    return -1;
  };
  if (paper.size.isValid() && shown(paper.size) < 0) sizes.prepend(paper.size);
  Cmb_paper->clear();
  for (const QPageSize& size : sizes) Cmb_paper->addItem(size.name(), QVariant::fromValue(size));
  Cmb_paper->setCurrentIndex(std::max(0, shown(paper.size)));
  (paper.orientation == 2 ? Opt_landscape : Opt_portrait)->setChecked(true);
  // Only the trays the queue names are offered: a tray kept from before
  // that it does not name now is said so, and the printer chooses.
  QList<std::pair<QString, QByteArray>> sourceItems;
  for (const QByteArray& source : PaperSourcesOf(printer, queue.sources))
    sourceItems.append({PaperSourceName(source), source});
  const QByteArray source = MediaSourceToSend(paper.mediaSource, printer == kPdfPrinterName ? QByteArrayList() : queue.sources);
  ShowChoices(Cmb_source, sourceItems, source);
  QString said = state;
  // Known to name none yet (the dialog opens before the service answers)
  // is no word on the tray.
  if (source != paper.mediaSource && (queue.known || printer == kPdfPrinterName)) {
    const QString notOffered = PaperSourceNotOfferedText(printer, paper.mediaSource);
    said = said.isEmpty() ? notOffered : said + QStringLiteral("\n") + notOffered;
  }
  // What the queue names, the choice kept among it: a PDF file is one-sided
  // at the program's own resolution.
  const bool pdf = printer == kPdfPrinterName;
  QByteArrayList sides = SidesOfQueue(pdf ? QByteArrayList() : queue.sides);
  if (!sides.contains(paper.sides)) sides.append(paper.sides);
  QList<std::pair<QString, QByteArray>> sideItems;
  for (const QByteArray& side : sides) sideItems.append({SidesName(side, pdf ? QByteArray() : queue.defaultSides), side});
  ShowChoices(Cmb_sides, sideItems, paper.sides);
  QList<std::pair<QString, QSize>> resolutionItems{
      {pdf || queue.defaultResolution.isEmpty()
           ? QStringLiteral("プリンターの既定")
           : QStringLiteral("プリンターの既定（%1）").arg(DotsPerInchName(queue.defaultResolution)),
       QSize()}};
  QList<QSize> resolutions = pdf ? QList<QSize>() : queue.resolutions;
  if (!paper.resolution.isEmpty() && !resolutions.contains(paper.resolution)) resolutions.append(paper.resolution);
  for (const QSize dpi : resolutions) resolutionItems.append({DotsPerInchName(dpi), dpi});
  ShowChoices(Cmb_resolution, resolutionItems, paper.resolution);
  Lbl_state->setText(said);
  Lbl_state->setVisible(!said.isEmpty());
  ShowWholeItems(this);
}

// Another printer shows the paper its next job would get.
void PrinterSetupDialog::Cmb_printer_Change() { showPaperOf(std::nullopt); }

PrinterSetupChoice PrinterSetupDialog::choice() const {
  PrinterSetupChoice c;
  c.printer = Cmb_printer->currentText();
  c.paper.size = Cmb_paper->currentData().value<QPageSize>();
  c.paper.orientation = Opt_landscape->isChecked() ? 2 : 1;
  c.paper.mediaSource = Cmb_source->currentData().toByteArray();
  c.paper.sides = Cmb_sides->currentData().toByteArray();
  c.paper.resolution = Cmb_resolution->currentData().toSize();
  return c;
}
