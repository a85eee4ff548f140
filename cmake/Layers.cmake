# Every layer is one target, and a layer may only use the layers beneath it.
# The check runs at configure time, so a wrong dependency fails the build
# instead of quietly eroding the design.

set(LEXIVORE_QT_FREE_LAYERS lexivore_archive lexivore_core lexivore_persist lexivore_vocab lexivore_export
                            lexivore_settings lexivore_import lexivore_language lexivore_dictionary)

set(LEXIVORE_ALLOWED_lexivore_archive "")
set(LEXIVORE_ALLOWED_lexivore_core lexivore_archive)
set(LEXIVORE_ALLOWED_lexivore_persist lexivore_core lexivore_archive)
set(LEXIVORE_ALLOWED_lexivore_vocab lexivore_core lexivore_archive)
set(LEXIVORE_ALLOWED_lexivore_export lexivore_core lexivore_archive)
# The readers name a book's declared language in the program's codes.
set(LEXIVORE_ALLOWED_lexivore_language lexivore_core lexivore_archive)
set(LEXIVORE_ALLOWED_lexivore_import lexivore_language lexivore_core lexivore_archive)
set(LEXIVORE_ALLOWED_lexivore_settings lexivore_export lexivore_core lexivore_archive)
# The dictionaries name their languages in the program's codes and find a
# word's dictionary form through the word families.
set(LEXIVORE_ALLOWED_lexivore_dictionary lexivore_vocab lexivore_settings lexivore_export lexivore_language lexivore_core
                                        lexivore_archive)
set(LEXIVORE_ALLOWED_lexivore_platform_core lexivore_settings lexivore_export lexivore_core lexivore_archive)
set(LEXIVORE_ALLOWED_lexivore_platform lexivore_platform_core lexivore_settings lexivore_export lexivore_core lexivore_archive)
# The failures of the layers below in the user's words, shared by both front
# ends.
set(LEXIVORE_ALLOWED_lexivore_messages lexivore_platform_core lexivore_settings lexivore_export lexivore_vocab
                                      lexivore_import lexivore_dictionary lexivore_language lexivore_core lexivore_archive)
set(LEXIVORE_ALLOWED_lexivore_ui lexivore_messages lexivore_platform lexivore_platform_core lexivore_settings lexivore_export lexivore_persist
                                lexivore_vocab lexivore_import lexivore_dictionary lexivore_language lexivore_core lexivore_archive)
set(LEXIVORE_ALLOWED_lexivore_app lexivore_ui lexivore_messages lexivore_platform lexivore_platform_core lexivore_settings lexivore_export
                                 lexivore_persist lexivore_vocab lexivore_import lexivore_dictionary lexivore_language lexivore_core lexivore_archive)
set(LEXIVORE_ALLOWED_lexivore_cli_lib lexivore_messages lexivore_platform_core lexivore_settings lexivore_export lexivore_persist
                                     lexivore_vocab lexivore_import lexivore_dictionary lexivore_language lexivore_core lexivore_archive)

function(lexivore_check_layers)
  foreach(layer IN ITEMS lexivore_archive lexivore_core lexivore_persist lexivore_vocab lexivore_export lexivore_settings
                         lexivore_language lexivore_import lexivore_dictionary
                         lexivore_platform_core lexivore_messages lexivore_platform lexivore_ui lexivore_app
                         lexivore_cli_lib)
    if(NOT TARGET ${layer})
      continue()
    endif()
    get_target_property(libs ${layer} LINK_LIBRARIES)
    get_target_property(ilibs ${layer} INTERFACE_LINK_LIBRARIES)
    set(all)
    if(libs)
      list(APPEND all ${libs})
    endif()
    if(ilibs)
      list(APPEND all ${ilibs})
    endif()
    foreach(lib IN LISTS all)
      string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" lib "${lib}")
      if(lib MATCHES "^lexivore_")
        if(NOT lib IN_LIST LEXIVORE_ALLOWED_${layer})
          message(FATAL_ERROR "Layer ${layer} must not use ${lib}")
        endif()
      elseif(lib MATCHES "Qt" AND layer IN_LIST LEXIVORE_QT_FREE_LAYERS)
        message(FATAL_ERROR "Layer ${layer} must stay free of Qt but links ${lib}")
      endif()
    endforeach()
  endforeach()
endfunction()

# lexivore_add_gtest(name SOURCES ... LIBS ...): one test executable, registered
# test by test with ctest.
include(GoogleTest)
function(lexivore_add_gtest name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  # The tree's folders are compiled in: tests find fixtures and built programs
  # without depending on how ctest passes its environment.
  target_compile_definitions(${name} PRIVATE
    LEXIVORE_SOURCE_DIR="${CMAKE_SOURCE_DIR}" LEXIVORE_BINARY_DIR="${CMAKE_BINARY_DIR}")
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()

# The include folder of every layer target: the top of the tree.
function(lexivore_layer_include_directories)
  foreach(layer IN ITEMS lexivore_archive lexivore_core lexivore_persist lexivore_export lexivore_settings
                         lexivore_platform_core lexivore_platform lexivore_ui lexivore_app lexivore_cli_lib
                         lexivore_language lexivore_import lexivore_vocab lexivore_messages lexivore_dictionary)
    if(TARGET ${layer})
      target_include_directories(${layer} PUBLIC ${PROJECT_SOURCE_DIR})
    endif()
  endforeach()
endfunction()
