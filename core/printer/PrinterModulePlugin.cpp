// The printing module's entry, as QPluginLoader finds it; built into the
// module only (test programs link QtPrinterModule directly).
#include <QObject>

#include "PrinterModule.h"
#include "QtPrinterModule.h"

class QtPrinterModulePlugin : public QObject, public PrinterModulePlugin {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID RINGPAD_PRINTER_MODULE_IID)
  Q_INTERFACES(PrinterModulePlugin)

 public:
  PrinterModule& printerModule() override { return QtPrinterModule(); }
};

#include "PrinterModulePlugin.moc"
