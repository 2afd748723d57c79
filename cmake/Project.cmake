# Shared build helpers: warnings, sanitizers, and the library / test / benchmark shapes
# every folder uses.

set(ZZ_WARNINGS -Wall -Wextra -Wpedantic -Wno-unused-parameter)
option(ZZ_TSAN "Build with ThreadSanitizer (clang)" OFF)

# A test that hangs fails instead of holding up the run.
set(ZZ_TEST_TIMEOUT 120)

# Executables keep their debug information compressed: each test executable links most of the
# program, and uncompressed the builds a full check makes (plain, sanitizers, developer) outgrow a
# small disk. Objects stay as they are, so compiler caches keep their entries.
include(CheckLinkerFlag)
check_linker_flag(CXX -gz ZZ_LINKER_COMPRESSES_DEBUG)
if(ZZ_LINKER_COMPRESSES_DEBUG)
  add_link_options(-gz)
endif()

if(ZZ_SANITIZE AND ZZ_TSAN)
  message(FATAL_ERROR "ZZ_SANITIZE and ZZ_TSAN cannot be combined; make two builds")
endif()
if(ZZ_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()
if(ZZ_TSAN)
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
endif()

# zz_library(NAME SOURCES ... [DEPS ...])
function(zz_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR} ${PROJECT_SOURCE_DIR})
  target_compile_options(${name} PRIVATE ${ZZ_WARNINGS})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  set_property(GLOBAL APPEND PROPERTY ZZ_LIBRARIES ${name})
endfunction()

# zz_tests(NAME SOURCES ... [DEPS ...]): one GoogleTest executable, each test known to CTest and
# labelled with the executable's name, so a run can pick whole folders (ctest -L zz_link_tests).
function(zz_tests name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;LABELS;SANITIZE_ENVIRONMENT" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_compile_options(${name} PRIVATE ${ZZ_WARNINGS})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  include(GoogleTest)
  # Parameter values stay out of test names: printed objects carry addresses, which differ per run.
  set(environment "")
  if(ZZ_TSAN)
    # Mesa's software renderer hands work to threads of its own through code the thread sanitizer
    # cannot see into, which it reports as races; under it the renderer draws on the calling thread.
    set(environment ENVIRONMENT "LP_NUM_THREADS=0")
  elseif(ZZ_SANITIZE AND ARG_SANITIZE_ENVIRONMENT)
    set(environment ENVIRONMENT "${ARG_SANITIZE_ENVIRONMENT}")
  endif()
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
    PROPERTIES LABELS "${name};${ARG_LABELS}" TIMEOUT ${ZZ_TEST_TIMEOUT} ${environment})
endfunction()

# zz_benchmark(NAME SOURCES ... [DEPS ...]): a Google Benchmark program. CTest runs it once,
# briefly, so it keeps building and working; its timings are read by people, not asserted.
function(zz_benchmark name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  if(NOT ZZ_BENCHMARKS)
    return()
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_compile_options(${name} PRIVATE ${ZZ_WARNINGS})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} benchmark::benchmark)
  if(NOT ZZ_SANITIZE AND NOT ZZ_TSAN)
    add_test(NAME ${name} COMMAND ${name} --benchmark_min_time=0.01)
    set_tests_properties(${name} PROPERTIES LABELS benchmark TIMEOUT ${ZZ_TEST_TIMEOUT})
  endif()
endfunction()
