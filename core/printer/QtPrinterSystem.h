#pragma once
// The printing system of the jobs: the CUPS queues, their papers and
// states, and the printer surface (PrinterSurface). What needs libcups is
// in the printing module
// (PrinterModule.h), which the program loads at its first printer lookup;
// without it the PDF printer and the preview still work and the user is
// told once why the queues are missing.
#include <QList>
#include <QPageSize>
#include <QString>

class PrinterModule;

// Installs it for every print job (InstallPrinterSystem); the program does
// at start-up (nothing is loaded then), as do the tests and benchmarks that
// print.
void InstallQtPrinterSystem();



// The printing module, loaded by the first call: the module file beside the
// program, else in the install layout's library folder (lib/ringpad), or the
// file RINGPAD_PRINTER_MODULE names. Null when it cannot be loaded; the user
// is then told once, on the window's thread, what is missing
// (PrinterModuleUnavailableText).
PrinterModule* ThePrinterModule();
// The message for a module that could not be loaded from `file` for `why`.
QString PrinterModuleUnavailableText(const QString& file, const QString& why);
// Why, in Japanese, from Qt's loader's own (English) words: the name of a
// library that is missing is kept.
QString DescribeModuleLoadFailure(const QString& loaderText, bool fileExists);

// A module already linked into the program (test and benchmark programs,
// which link libcups anyway) in place of loading one; nullptr
// loads the module file again. Either forgets what was loaded or told.
void UsePrinterModule(PrinterModule* module);
// Looks for the module at `file` only ("" = the usual places); for tests.
void SetPrinterModuleFile(const QString& file);
