# Every target compiles with the same flags, so that all of them can share one precompiled header.
add_library(common INTERFACE)
target_include_directories(common INTERFACE src tools tests)
target_include_directories(common SYSTEM INTERFACE
                           ${SDL2_INCLUDE_DIRS} ${FREETYPE_INCLUDE_DIRS} ${SIGC_INCLUDE_DIRS})
target_compile_options(common INTERFACE ${SDL2_CFLAGS_OTHER} ${HTTPLIB_CFLAGS_OTHER} -pthread ${MIRELO_SANITIZER_FLAGS})
target_compile_definitions(common INTERFACE MIRELO_VERSION="${PROJECT_VERSION}")
target_link_options(common INTERFACE -pthread ${MIRELO_SANITIZER_FLAGS})
target_link_libraries(common INTERFACE fmt::fmt spdlog::spdlog)

file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/empty.cpp CONTENT "")
add_library(precompiled OBJECT ${CMAKE_BINARY_DIR}/empty.cpp)
target_link_libraries(precompiled PRIVATE common)
target_precompile_headers(precompiled PRIVATE
  <algorithm> <array> <chrono> <cmath> <coroutine> <deque> <filesystem> <functional> <map> <memory> <numeric>
  <optional> <random> <ranges> <set> <span> <sstream> <string> <unordered_map> <variant> <vector>
  <fmt/format.h> <glm/vec2.hpp> <glm/vec3.hpp> <sigc++/sigc++.h> <spdlog/spdlog.h>)
# The compiled header differs from build to build, so ccache is given what it was made from instead.
get_target_property(precompiled_headers precompiled PRECOMPILE_HEADERS)
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/CMakeFiles/precompiled.dir/cmake_pch.hxx.gch.sum
     CONTENT "${precompiled_headers} ${fmt_VERSION} ${spdlog_VERSION} ${SIGC_VERSION}")

function(mirelo_configure target uses)
  target_link_libraries(${target} PRIVATE common ${uses})
  target_precompile_headers(${target} REUSE_FROM precompiled)
endfunction()

# Every source below the folders, but for a program's main.cpp.
function(mirelo_sources result)
  list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE found CONFIGURE_DEPENDS ${patterns})
  list(FILTER found EXCLUDE REGEX "/main\\.cpp$")
  set(${result} ${found} PARENT_SCOPE)
endfunction()

function(mirelo_library name)
  cmake_parse_arguments(ARG "" "" "FOLDERS;USES" ${ARGN})
  mirelo_sources(sources ${ARG_FOLDERS})
  add_library(${name} STATIC ${sources} ${CMAKE_BINARY_DIR}/empty.cpp)
  mirelo_configure(${name} "${ARG_USES}")
endfunction()

function(mirelo_program name)
  cmake_parse_arguments(ARG "" "" "USES" ${ARGN})
  add_executable(${name} ${ARG_UNPARSED_ARGUMENTS})
  mirelo_configure(${name} "${ARG_USES}")
  add_dependencies(${name} assets)
endfunction()

function(mirelo_tests name)
  cmake_parse_arguments(ARG "" "" "FOLDERS;USES" ${ARGN})
  list(TRANSFORM ARG_FOLDERS PREPEND tests/)
  mirelo_sources(sources ${ARG_FOLDERS})
  if(NOT sources)
    return()
  endif()
  mirelo_program(${name}-tests ${sources} USES ${ARG_USES} GTest::gmock_main)
  gtest_discover_tests(${name}-tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60)
endfunction()
