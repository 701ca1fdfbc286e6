# Shared build rules: our code builds warning-free; tests get a private home folder.

function(qx_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Werror)
endfunction()

# Adds every folder below DIR that holds a CMakeLists.txt, at any depth, so
# each subsystem folder owns its own target list (none adds its children).
function(qx_add_subfolders dir)
  file(GLOB_RECURSE lists CONFIGURE_DEPENDS ${dir}/*/CMakeLists.txt)
  list(SORT lists)
  foreach(l ${lists})
    get_filename_component(d ${l} DIRECTORY)
    add_subdirectory(${d})
  endforeach()
endfunction()

# qx_add_test(NAME name SOURCES ... LIBS ... [ENV VAR=value ...] [COST n] [TIMEOUT s])
# One GoogleTest binary; each test case becomes a CTest test with HOME and the
# documents folder pointed at a scratch folder, so no test touches a real home.
function(qx_add_test)
  cmake_parse_arguments(T "" "NAME;COST;TIMEOUT" "SOURCES;LIBS;ENV" ${ARGN})
  if(QX_SKIP_UNFINISHED_TESTS)
    # A developer's build while others' test files are still being written.
    foreach(src ${T_SOURCES})
      if(NOT IS_ABSOLUTE ${src} AND NOT EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${src})
        message(WARNING "${T_NAME} skipped: ${src} does not exist yet")
        return()
      endif()
    endforeach()
  endif()
  add_executable(${T_NAME} ${T_SOURCES})
  qx_warnings(${T_NAME})
  # A test program is linked at a fixed address: as a position-independent
  # program each copy of the core carried millions of load-time relocations,
  # a third of a sanitizer build's disk.
  set_target_properties(${T_NAME} PROPERTIES POSITION_INDEPENDENT_CODE OFF)
  target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main GTest::gmock)
  target_include_directories(${T_NAME} PRIVATE ${CMAKE_SOURCE_DIR}/tests/support)
  target_compile_definitions(${T_NAME} PRIVATE QX_FIXTURES_DIR="${CMAKE_SOURCE_DIR}/tests/fixtures"
                                                 QX_ASSETS_DIR="${CMAKE_SOURCE_DIR}/assets")
  set(home ${CMAKE_BINARY_DIR}/test-home/${T_NAME})
  file(MAKE_DIRECTORY ${home}/Documents ${home}/tmp)
  # The test runner starts each binary through env, which sets the scratch home
  # and temporary folder, so two builds' test runs never share scratch files
  # (a list-valued ENVIRONMENT property does not survive test discovery).
  # No message bus: the pad service asks for one, and without an address the bus
  # library starts one through the shared virtual display, where concurrent
  # tests' starts could block a test for good.
  set(no_bus "DBUS_SESSION_BUS_ADDRESS=disabled:;DBUS_SYSTEM_BUS_ADDRESS=disabled:;")
  set(runner "")
  if(QX_SANITIZE)
    set(runner "${CMAKE_SOURCE_DIR}/tests/support/rerun-on-tracer-crash.sh;")
  endif()
  set_target_properties(${T_NAME} PROPERTIES CROSSCOMPILING_EMULATOR
    "${runner}env;HOME=${home};TMPDIR=${home}/tmp;XDG_DOCUMENTS_DIR=${home}/Documents;XDG_CONFIG_HOME=${home}/.config;QX_AUDIO_OUTPUT=null;${no_bus}${T_ENV}")
  # A long test given a high COST starts first, so it does not run on alone
  # after everything else has finished.
  if(NOT T_COST)
    set(T_COST 0)
  endif()
  # A TIMEOUT (seconds) replaces the runner's default limit for each of the program's tests.
  set(timeout)
  if(T_TIMEOUT)
    set(timeout TIMEOUT ${T_TIMEOUT})
  endif()
  gtest_discover_tests(${T_NAME}
    DISCOVERY_MODE PRE_TEST
    WORKING_DIRECTORY ${home}
    PROPERTIES COST ${T_COST} ${timeout})
endfunction()

# qx_add_bench(NAME name SOURCES ... LIBS ...)
function(qx_add_bench)
  cmake_parse_arguments(B "" "NAME" "SOURCES;LIBS" ${ARGN})
  add_executable(${B_NAME} ${B_SOURCES})
  qx_warnings(${B_NAME})
  target_link_libraries(${B_NAME} PRIVATE ${B_LIBS} benchmark::benchmark)
  target_include_directories(${B_NAME} PRIVATE ${CMAKE_SOURCE_DIR}/bench/support)
endfunction()
