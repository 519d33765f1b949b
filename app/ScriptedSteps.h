#pragma once
// A run of the program driven by a file of steps instead of a person, for
// the smoke test of the built program: RINGPAD_SCRIPT names the file. Not
// set, nothing here runs. The steps are described in DEVELOPING.md.
class MainWindow;

// Reads the steps and puts the dialogs into their answers, before the
// main window shows anything; false when RINGPAD_SCRIPT is not set.
bool PrepareScriptedSteps();
// Runs the steps prepared, from the event loop.
void StartScriptedSteps(MainWindow& window);
