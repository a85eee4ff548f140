# lexivore_test_group(name PATTERN glob LIBS ... [QT_MAIN]): one test
# executable made of every file in this folder that matches the pattern, when
# there is any. QT_MAIN gives it the shared main that creates a QApplication.
set(LEXIVORE_QT_TEST_MAIN ${CMAKE_SOURCE_DIR}/tests/support/QtTestMain.cpp)
function(lexivore_test_group name)
  cmake_parse_arguments(G "QT_MAIN" "PATTERN" "LIBS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${G_PATTERN})
  if(sources)
    if(G_QT_MAIN)
      list(APPEND sources ${LEXIVORE_QT_TEST_MAIN})
    endif()
    lexivore_add_gtest(${name} SOURCES ${sources} LIBS ${G_LIBS})
  endif()
endfunction()
