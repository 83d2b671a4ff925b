# Our own code builds with warnings as errors; libraries' headers come in as system headers.
set(PARKOUR_WARNINGS -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wold-style-cast
    -Woverloaded-virtual -Werror)
# (-Wnull-dereference is left out: at -O3 GCC 12 reports it inside nlohmann-json and the STL.)
# GCC 12 at -O3 also reports string and vector copies inside the STL as overlapping or
# overflowing (its known false positives): they stay warnings there, not errors.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  list(APPEND PARKOUR_WARNINGS -Wno-error=restrict -Wno-error=stringop-overflow
       -Wno-error=array-bounds)
endif()

# project_library(NAME SOURCES a.cpp ... DEPS target ...)
function(project_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_compile_options(${name} PRIVATE ${PARKOUR_WARNINGS})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
endfunction()

# project_test(NAME SOURCES a_test.cpp ... DEPS target ...): one GoogleTest binary, its cases
# registered with CTest one by one, and once more the whole binary as one process in a shuffled
# order, so that state one case leaves behind fails another. The shuffle's seed changes from run
# to run; the log prints it ("seed of N"): replay with --gtest_shuffle --gtest_random_seed=N.
function(project_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_compile_options(${name} PRIVATE ${PARKOUR_WARNINGS})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  set(environment "PARKOUR_CONTENT=${PROJECT_SOURCE_DIR}/content")
  gtest_discover_tests(${name} WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                       PROPERTIES ENVIRONMENT "${environment}"
                       DISCOVERY_TIMEOUT 60)
  add_test(NAME ${name}.whole_shuffled COMMAND ${name} --gtest_shuffle
           WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
  set_tests_properties(${name}.whole_shuffled PROPERTIES ENVIRONMENT "${environment}"
                       TIMEOUT 600)
endfunction()

# Adds every direct subfolder that has a CMakeLists.txt, so each subsystem owns its own file.
function(add_all_subdirectories)
  file(GLOB entries LIST_DIRECTORIES true "${CMAKE_CURRENT_SOURCE_DIR}/*")
  list(SORT entries)
  foreach(entry ${entries})
    if(IS_DIRECTORY "${entry}" AND EXISTS "${entry}/CMakeLists.txt")
      add_subdirectory("${entry}")
    endif()
  endforeach()
endfunction()
