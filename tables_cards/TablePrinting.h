#pragma once
// Where each table page lies on the sheets for the chosen side, and the
// order of pages, paper prompts and sheets.
#include <QString>
#include <cstdint>
#include <functional>

// Draws one table page between two x positions through the job's page
// context; 1 when it holds the end.
namespace print {
class PageContext;
}
using ContextTablePageRenderer =
    std::function<int16_t(print::PageContext& context, int16_t page, double leftX, double rightX)>;

// Side positions of the side list.
constexpr int kTableSideA4Both = 4;
constexpr int kTableSideFolded = 7;
constexpr int kTableSideFourFold = 10008;

// At most this many passes (pages, or sheets in A4 booklet mode) per job.
constexpr int kTableMaxPasses = 1000;

// SuperOrganiserMode * 10000 + the side list position.
int TableSideCode(int16_t superOrganiserMode, int16_t side);

// Prints the pages for the side code on the paper the window hands the job
// through the print-job protocol (the caller shows the print dialog first and
// ends the document after). False when the code is one this page cannot
// print. stoppedAtLimit, when given, tells whether the job ended at
// kTableMaxPasses with lines still to print.
struct PaperSettingsData;
bool PrintTablePages(int sideCode, const PaperSettingsData& paper, const ContextTablePageRenderer& render,
                     bool* stoppedAtLimit = nullptr);
// The sheets PrintTablePages prints for a side code on the paper, table page
// numbers as the items (no sheet for a code it cannot print); states the
// width two pages take across a side, then measures.
struct SheetPlan;
SheetPlan PlanTablePasses(int sideCode, const PaperSettingsData& paper);

// What the user is told, once after the job, when a table or card job
// stopped at the page limit: lastPrinted names the last row or card printed.
QString PageLimitMessage(const QString& lastPrinted);

// "「<template>」の「<side>」は未対応です。"
QString TableUnsupportedSideMessage(const QString& templateName, const QString& side);
