// The leak check's settings for the programs that print and run Qt's
// fonts (the layout sweep's and the printed text's harnesses and the replay
// of every harness), as the
// test programs have them (tests/support/main/TestMain.h): compiled into the
// program, so that they hold however it is started.
#include "core/platform/LeakCheck.h"

extern "C" const char* __lsan_default_options() { return "use_tls=0"; }
extern "C" const char* __lsan_default_suppressions() { return kKnownSystemLeaks; }
