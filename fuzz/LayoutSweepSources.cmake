# The sources of the layout sweep's harness (fuzz/layout_sweep.cpp) beside
# its entry point: the generator of extreme data, the layout check and the
# sweep's cases and list of what is not yet mended, and the set-up of jobs
# that run with nobody to answer that the tests share, compiled into the
# fuzzing build's harness and into the test build's replay alike.
set(RINGPAD_LAYOUT_SWEEP_SOURCES
  "${CMAKE_SOURCE_DIR}/fuzz/LayoutSweepTarget.cpp"
  "${CMAKE_SOURCE_DIR}/fuzz/LeakSettings.cpp"
  "${CMAKE_SOURCE_DIR}/tests/support/extremes/ExtremeData.cpp"
  "${CMAKE_SOURCE_DIR}/tests/support/print/LayoutCheck.cpp"
  "${CMAKE_SOURCE_DIR}/tests/support/print/LayoutCheckInk.cpp"
  "${CMAKE_SOURCE_DIR}/tests/support/print/LayoutCheckRecorder.cpp"
  "${CMAKE_SOURCE_DIR}/tests/support/print/PaperBounds.cpp"
  "${CMAKE_SOURCE_DIR}/tests/support/print/UnpromptedPdfJobs.cpp"
  "${CMAKE_SOURCE_DIR}/tests/layoutcheck/BusyScheduleSource.cpp"
  "${CMAKE_SOURCE_DIR}/tests/layoutcheck/GeneratedCases.cpp"
  "${CMAKE_SOURCE_DIR}/tests/layoutcheck/NotYetMended.cpp"
  "${CMAKE_SOURCE_DIR}/tests/layoutcheck/SweepExceptions.cpp")
set(RINGPAD_LAYOUT_SWEEP_INCLUDES
  "${CMAKE_SOURCE_DIR}"
  "${CMAKE_SOURCE_DIR}/tests/support/extremes"
  "${CMAKE_SOURCE_DIR}/tests/support/print"
  "${CMAKE_SOURCE_DIR}/tests/layoutcheck")
