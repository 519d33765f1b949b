# One static library per source folder. Sources are picked up by glob so that
# adding a file never means editing a shared list.
#
# A folder may keep part of its sources in a module the program loads at run
# time instead (MODULE name, MODULE_SOURCES the folder's files in it,
# MODULE_LINKS what only they link): the module links nothing of the program
# and is linked with every symbol resolved; <name>_code is the same code as a
# static library, for programs that link those libraries anyway (tests,
# benchmarks).
function(ringpad_library name folder)
  cmake_parse_arguments(PARSE_ARGV 2 _arg "" "MODULE" "MODULE_SOURCES;MODULE_LINKS")
  file(GLOB _sources CONFIGURE_DEPENDS
       "${CMAKE_SOURCE_DIR}/${folder}/*.cpp" "${CMAKE_SOURCE_DIR}/${folder}/*.h")
  if(_arg_MODULE)
    list(TRANSFORM _arg_MODULE_SOURCES PREPEND "${CMAKE_SOURCE_DIR}/${folder}/")
    list(REMOVE_ITEM _sources ${_arg_MODULE_SOURCES})
    ringpad_module(${_arg_MODULE} ${folder} "${_arg_MODULE_SOURCES}" ${_arg_MODULE_LINKS})
  endif()
  if(NOT _sources)
    set(_sources "${CMAKE_SOURCE_DIR}/cmake/empty.cpp")
  endif()
  add_library(${name} STATIC ${_sources})
  # Nothing of the program is looked up by name at run time: hidden symbols
  # spare the start-up binding work.
  set_target_properties(${name} PROPERTIES CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
  target_include_directories(${name} PUBLIC "${CMAKE_SOURCE_DIR}/${folder}" "${CMAKE_SOURCE_DIR}")
  target_link_libraries(${name} PUBLIC ${_arg_UNPARSED_ARGUMENTS})
endfunction()

# The sources' code is compiled once (position independent) for both the
# module and <name>_code. The module's entry, the file that declares the Qt
# plug-in, is the one source nothing of <name>_code calls.
function(ringpad_module name folder sources)
  add_library(${name}_objects OBJECT ${sources})
  set_target_properties(${name}_objects PROPERTIES POSITION_INDEPENDENT_CODE ON
    CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
  target_include_directories(${name}_objects PUBLIC "${CMAKE_SOURCE_DIR}/${folder}" "${CMAKE_SOURCE_DIR}")
  target_link_libraries(${name}_objects PUBLIC ${ARGN})
  add_library(${name} MODULE $<TARGET_OBJECTS:${name}_objects>)
  target_link_libraries(${name} PRIVATE ${ARGN})
  target_link_options(${name} PRIVATE -Wl,--no-undefined)
  set_target_properties(${name} PROPERTIES PREFIX "" OUTPUT_NAME ${name}
    LIBRARY_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}")
  add_library(${name}_code STATIC $<TARGET_OBJECTS:${name}_objects>)
  target_include_directories(${name}_code PUBLIC "${CMAKE_SOURCE_DIR}/${folder}" "${CMAKE_SOURCE_DIR}")
  target_link_libraries(${name}_code PUBLIC ${ARGN})
endfunction()

# The one guard of every test entry: its processor time, never the clock.
set(RINGPAD_TEST_CPU_LIMIT prlimit --cpu=1800 --)

# One test executable per test folder, test_<folder>, every *.cpp of the
# folder in it. layer is the test support it builds on (tests/support/<layer>:
# core, print, ui or app, the lowest whose fixtures it uses); the rest are the
# libraries it exercises, the lowest that serve, so that a change to a higher
# library neither rebuilds nor relinks it. Programs of the core and print
# layers run in a QGuiApplication and need no widget library, unless WIDGETS
# says that they build widgets all the same.
function(ringpad_test_folder folder layer)
  cmake_parse_arguments(PARSE_ARGV 2 _arg "WIDGETS" "SHARDS" "")
  set(name test_${folder})
  file(GLOB _sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp"
                                       "${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.h")
  if(NOT _sources)
    message(FATAL_ERROR "tests/${folder} has no test sources")
  endif()
  if((layer STREQUAL "core" OR layer STREQUAL "print") AND _arg_WIDGETS)
    set(_main ringpad_testmain_widgets)
  elseif(layer STREQUAL "core" OR layer STREQUAL "print")
    set(_main ringpad_testmain_gui)
  elseif(layer STREQUAL "ui" OR layer STREQUAL "app")
    set(_main ringpad_testmain_ui)
  else()
    message(FATAL_ERROR "tests/${folder}: unknown test support layer '${layer}'")
  endif()
  add_executable(${name} ${_sources})
  # In a batched build each test file counts as a header of its batch, and
  # fixtures in anonymous namespaces would warn about their own test classes.
  # Tests write cases as aggregates that name only the fields they vary.
  target_compile_options(${name} PRIVATE -Wno-subobject-linkage -Wno-missing-field-initializers)
  target_link_libraries(${name} PRIVATE ${_main} ringpad_testsupport_${layer} ${_arg_UNPARSED_ARGUMENTS} GTest::gtest GTest::gmock)
  target_compile_definitions(${name} PRIVATE
    RINGPAD_TEST_FIXTURES="${CMAKE_CURRENT_SOURCE_DIR}/${folder}/fixtures"
    RINGPAD_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
    RINGPAD_ARTEFACT_DIR="${CMAKE_BINARY_DIR}/artefacts")
  # Programs that print through the one cups-pdf test queue take turns: each
  # picks out its jobs as the files that appear in the queue's folder.
  set(_lock "")
  if(folder STREQUAL "print" OR folder STREQUAL "primitives")
    set(_lock RESOURCE_LOCK cups-pdf-queue)
  endif()
  # Each program runs whole as one test: starting a sanitized Qt program per
  # test case cost more than the cases themselves. A long program runs as
  # SHARDS tests, each a share of its cases (GoogleTest's sharding), so that
  # ctest -j spreads it over the cores.
  #
  # No test's verdict hangs on the clock: on a machine shared by many jobs a
  # shard took over 1,300 s of wall time for under 90 s of its own, and whole
  # programs failed at a clock limit while still progressing. Each program's
  # guard is therefore a limit on its own processor time (the kernel ends it
  # with SIGXCPU), which only a loop of its own can reach; a wait on a
  # service is bounded by the service's silence limit, not here. TIMEOUT 0
  # with no --timeout given to ctest leaves it without a clock limit.
  if(_arg_SHARDS)
    math(EXPR _last "${_arg_SHARDS} - 1")
    foreach(_shard RANGE ${_last})
      add_test(NAME ${name}_${_shard} COMMAND ${RINGPAD_TEST_CPU_LIMIT} $<TARGET_FILE:${name}>)
      set_tests_properties(${name}_${_shard} PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;GTEST_TOTAL_SHARDS=${_arg_SHARDS};GTEST_SHARD_INDEX=${_shard}"
        TIMEOUT 0
        ${_lock})
    endforeach()
  else()
    add_test(NAME ${name} COMMAND ${RINGPAD_TEST_CPU_LIMIT} $<TARGET_FILE:${name}>)
    set_tests_properties(${name} PROPERTIES
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
      TIMEOUT 0
      ${_lock})
  endif()
endfunction()
