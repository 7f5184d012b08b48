# Shared build settings: warnings, linker, cache and the helpers that every folder uses.

find_program(KELMO_CCACHE ccache)
if(KELMO_CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${KELMO_CCACHE})
endif()

find_program(KELMO_MOLD mold)
if(KELMO_MOLD)
  add_link_options(-fuse-ld=mold)
endif()

# Every test program carries its own copy of the debug information; packed, a full build needs a
# third of the disk.
include(CheckLinkerFlag)
check_linker_flag(CXX -Wl,--compress-debug-sections=zlib KELMO_COMPRESS_DEBUG)
if(KELMO_COMPRESS_DEBUG)
  add_link_options(-Wl,--compress-debug-sections=zlib)
endif()

set(KELMO_WARNINGS -Wall -Wextra -Werror -Wno-missing-field-initializers)

option(KELMO_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
if(KELMO_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# kelmo_library(NAME SOURCES ... LIBS ...): one static library of game code.
function(kelmo_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_compile_options(${name} PRIVATE ${KELMO_WARNINGS})
  target_link_libraries(${name} PUBLIC ${ARG_LIBS})
  target_precompile_headers(${name} REUSE_FROM kelmo_pch)
endfunction()

# kelmo_test(NAME SOURCES ... LIBS ...): a GoogleTest program whose cases carry the folder as label.
function(kelmo_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_compile_options(${name} PRIVATE ${KELMO_WARNINGS})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} kelmo_test_support GTest::gtest)
  target_precompile_headers(${name} REUSE_FROM kelmo_pch)
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR}/tests ${CMAKE_CURRENT_SOURCE_DIR})
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    PROPERTIES LABELS ${folder} ENVIRONMENT "QT_QPA_PLATFORM=offscreen;KELMO_TEST=1"
    DISCOVERY_EXTRA_ARGS ""
  )
endfunction()

include(GoogleTest)
