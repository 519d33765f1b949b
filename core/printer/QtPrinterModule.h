#pragma once
// The printing module's work, done with Qt's printing library and libcups
// (PrinterModule). The module's plug-in hands it to the program; test and
// benchmark programs, which link both libraries, link it directly and give it
// to the program's side with UsePrinterModule.
#include "PrinterModule.h"

PrinterModule& QtPrinterModule();
