# How the tests are built: one executable per group of test files, each file
# named <unit>_test.cpp and listed by name, never found by a pattern, so that a
# renamed file cannot drop out of the build unnoticed: lexivore_check_test_files
# fails the configuration when a test file belongs to no executable.

include(GoogleTest)

# The shared main of the Qt tests: it creates the QApplication.
set(LEXIVORE_QT_TEST_MAIN ${CMAKE_CURRENT_LIST_DIR}/support/QtTestMain.cpp)

# lexivore_add_gtest(name SOURCES ... LIBS ... [QT_MAIN] [SERIAL] [LABELS ...]
#                    [TIMEOUT seconds]): one test executable, registered test by
# test with ctest. QT_MAIN adds the shared main that creates a QApplication;
# SERIAL runs its tests one at a time (the memory-heavy ones).
function(lexivore_add_gtest name)
  cmake_parse_arguments(T "QT_MAIN;SERIAL" "TIMEOUT" "SOURCES;LIBS;LABELS" ${ARGN})
  set(sources ${T_SOURCES})
  if(T_QT_MAIN)
    list(APPEND sources ${LEXIVORE_QT_TEST_MAIN})
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock)
  if(NOT T_QT_MAIN)
    target_link_libraries(${name} PRIVATE GTest::gtest_main)
  endif()
  # The tree's folders are compiled in: tests find fixtures and built programs
  # without depending on how ctest passes its environment.
  target_compile_definitions(${name} PRIVATE
    LEXIVORE_SOURCE_DIR="${CMAKE_SOURCE_DIR}" LEXIVORE_BINARY_DIR="${CMAKE_BINARY_DIR}")
  set(properties ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  if(T_SERIAL)
    list(APPEND properties RUN_SERIAL TRUE)
  endif()
  if(T_LABELS)
    list(APPEND properties LABELS "${T_LABELS}")
  endif()
  if(T_TIMEOUT)
    list(APPEND properties TIMEOUT ${T_TIMEOUT})
  endif()
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES ${properties})

  foreach(source IN LISTS T_SOURCES)
    get_filename_component(absolute ${source} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
    set_property(GLOBAL APPEND PROPERTY LEXIVORE_TEST_SOURCES ${absolute})
  endforeach()
endfunction()

# Fails when a *_test.cpp under tests/ is in no test executable.
function(lexivore_check_test_files)
  file(GLOB_RECURSE files ${CMAKE_SOURCE_DIR}/tests/*_test.cpp)
  get_property(built GLOBAL PROPERTY LEXIVORE_TEST_SOURCES)
  set(orphans)
  foreach(file IN LISTS files)
    if(NOT file IN_LIST built)
      # The Qt tests are only built with Qt.
      file(RELATIVE_PATH relative ${CMAKE_SOURCE_DIR}/tests ${file})
      string(REGEX MATCH "^[^/]+" folder ${relative})
      if(NOT LEXIVORE_WITH_QT AND folder MATCHES "^(platform|cli|ui|app|install|reliability)$")
        continue()
      endif()
      list(APPEND orphans ${relative})
    endif()
  endforeach()
  if(orphans)
    message(FATAL_ERROR "These test files belong to no test executable; list them in their folder's "
                        "CMakeLists.txt: ${orphans}")
  endif()
endfunction()
