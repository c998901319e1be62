# Helpers that keep the per-folder CMake files short.

function(zel_warnings target)
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    return()
  endif()
  target_compile_options(${target} PRIVATE -Wall -Wextra)
  if(ZEL_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# The headers nearly every unit includes, compiled once per target instead of once per unit when ZEL_PCH is on
# (CMakeLists.txt says where): they are most of what a unit parses (a screen's unit is some 120,000 lines of
# them and a few thousand of its own).
set(ZEL_PCH_BASE <algorithm> <any> <array> <atomic> <chrono> <cmath> <cstdint> <cstring> <deque> <functional>
    <iomanip> <iostream> <map> <memory> <mutex> <optional> <set> <span> <sstream> <string> <string_view> <tuple>
    <unordered_map> <unordered_set> <utility> <variant> <vector> <tsl/ordered_map.h>)
# Quoted, so that they are found on the include path (they are generated into the build tree).
set(ZEL_PCH_PROTOCOL ${ZEL_PCH_BASE} [["protocol/proto/enums.pb.h"]] [["protocol/proto/shared_records.pb.h"]]
    [["protocol/proto/packet_def.pb.h"]])

function(zel_precompile target)
  if(ZEL_PCH AND ARGN)
    target_precompile_headers(${target} PRIVATE ${ARGN})
  endif()
endfunction()

# zel_library(name DIRS d1 d2 ... [EXCLUDE files...] [LINKS libs...] [PRECOMPILE headers...])
# A static library of every .cpp under the given folders; an interface library while a folder is still empty.
function(zel_library name)
  cmake_parse_arguments(ARG "" "" "DIRS;EXCLUDE;LINKS;PRECOMPILE" ${ARGN})
  set(sources)
  foreach(dir ${ARG_DIRS})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${dir}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  foreach(ex ${ARG_EXCLUDE})
    list(REMOVE_ITEM sources ${PROJECT_SOURCE_DIR}/${ex})
  endforeach()
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_LINKS})
    zel_warnings(${name})
    zel_precompile(${name} ${ARG_PRECOMPILE})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARG_LINKS})
  endif()
endfunction()

# zel_test(name DIRS tests/x [LINKS libs...] [SETUP defs...] [TIMEOUT seconds] [PROCESSORS n] [COST n]
#          [FIRST files...] [PRECOMPILE headers...])
# One GoogleTest program per top-level folder; every test case becomes its own CTest entry. Its main
# (tests/support/TestMain.cpp) sets up the linked libraries that SETUP names (ZEL_TEST_CORE, ...).
# CTest starts the tests of a higher COST first (until it has timed them in a run of its own); the tests of
# the FIRST files come first in the program, so first among tests of one cost.
function(zel_test name)
  cmake_parse_arguments(ARG "" "TIMEOUT;PROCESSORS;COST" "DIRS;LINKS;SETUP;PRECOMPILE;FIRST" ${ARGN})
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 120)
  endif()
  if(NOT ARG_PROCESSORS)
    set(ARG_PROCESSORS 1)
  endif()
  if(NOT ARG_COST)
    set(ARG_COST 0)
  endif()
  list(TRANSFORM ARG_FIRST PREPEND ${PROJECT_SOURCE_DIR}/)
  set(sources ${ARG_FIRST})
  foreach(dir ${ARG_DIRS})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${dir}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  list(REMOVE_DUPLICATES sources)
  if(NOT sources)
    return()
  endif()
  # The checkout's path reaches one file only, so the other test objects stay alike across checkouts.
  set(paths ${PROJECT_SOURCE_DIR}/tests/support/SourcePaths.cpp)
  set_source_files_properties(${paths} PROPERTIES COMPILE_DEFINITIONS ZEL_CHECKOUT_DIR="${PROJECT_SOURCE_DIR}")
  add_executable(${name} ${sources} ${PROJECT_SOURCE_DIR}/tests/support/TestMain.cpp ${paths})
  target_link_libraries(${name} PRIVATE ${ARG_LINKS} GTest::gmock GTest::gtest)
  list(TRANSFORM ARG_SETUP APPEND "=1")
  target_compile_definitions(${name} PRIVATE ${ARG_SETUP})
  zel_warnings(${name})
  if(ARG_PRECOMPILE)
    zel_precompile(${name} ${ARG_PRECOMPILE} <gtest/gtest.h>)
  endif()
  include(GoogleTest)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
    PROPERTIES TIMEOUT ${ARG_TIMEOUT} PROCESSORS ${ARG_PROCESSORS} COST ${ARG_COST})
endfunction()
