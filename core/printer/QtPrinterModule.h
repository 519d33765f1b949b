#pragma once
// The printing module's work, done with libcups
// (PrinterModule). The module's plug-in hands it to the program; test and
// benchmark programs, which link libcups, link it directly and give it
// to the program's side with UsePrinterModule.
#include "PrinterModule.h"

PrinterModule& QtPrinterModule();
