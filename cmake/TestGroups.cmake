# lexivore_test_group(name PATTERN glob LIBS ...): one test executable made of
# every file in this folder that matches the pattern, when there is any.
function(lexivore_test_group name)
  cmake_parse_arguments(G "" "PATTERN" "LIBS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${G_PATTERN})
  if(sources)
    lexivore_add_gtest(${name} SOURCES ${sources} LIBS ${G_LIBS})
  endif()
endfunction()
