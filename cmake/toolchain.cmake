set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

# Several prices and timers depend on single-precision rounding, so no operation may be fused.
add_compile_options(-ffp-contract=off)
# GCC 12 sees overlaps that are not there in inlined std::string code, hence -Wno-restrict.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>)

find_program(CCACHE ccache)
if(CCACHE)
  # These settings let checkouts in different places share one cache, precompiled header included.
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_PCH_EXTSUM=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

option(MIRELO_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(MIRELO_FUZZ "Build for Clang's fuzzers, under the same sanitizers" OFF)
if(MIRELO_SANITIZE OR MIRELO_FUZZ)
  set(MIRELO_SANITIZER_FLAGS -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
endif()
if(MIRELO_FUZZ)
  list(APPEND MIRELO_SANITIZER_FLAGS -fsanitize=fuzzer-no-link)
endif()
