# Registers a GoogleTest program with CTest as one CTest test per test suite
# ("<program>.<suite>", run with --gtest_filter=<suite>.*), found by listing
# the program's tests after each build, so that a test added to a program
# needs no change here. A test program's process costs more to start than most
# of its tests take to run; a suite shares one. A failing suite's output (CTest
# shows it) names each failed test.
#
#   tarvix_discover_suites(<target> [PROPERTIES <name> <value> ...])
#
# The properties are set on every suite of the program; each runs in the
# folder of the CMakeLists.txt that registered it.
set(TARVIX_SUITES_SCRIPT "${CMAKE_CURRENT_LIST_DIR}/TestSuitesList.cmake")

function(tarvix_discover_suites target)
  cmake_parse_arguments(D "" "" "PROPERTIES" ${ARGN})
  set(lista "${CMAKE_CURRENT_BINARY_DIR}/${target}_suites.cmake")
  set(incluir "${CMAKE_CURRENT_BINARY_DIR}/${target}_suites_include.cmake")
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND "${CMAKE_COMMAND}"
      -D "PROGRAM=${target}"
      -D "EXECUTABLE=$<TARGET_FILE:${target}>"
      -D "WORKING_DIRECTORY=${CMAKE_CURRENT_BINARY_DIR}"
      -D "OUTPUT=${lista}"
      -P "${TARVIX_SUITES_SCRIPT}"
    BYPRODUCTS "${lista}"
    WORKING_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}"
    VERBATIM)
  set(propiedades "WORKING_DIRECTORY [==[${CMAKE_CURRENT_BINARY_DIR}]==]")
  foreach(p IN LISTS D_PROPERTIES)
    string(APPEND propiedades " [==[${p}]==]")
  endforeach()
  file(WRITE "${incluir}"
    "if(EXISTS [==[${lista}]==])\n"
    "  set(tarvix_suites)\n"
    "  include([==[${lista}]==])\n"
    "  if(tarvix_suites)\n"
    "    set_tests_properties(\${tarvix_suites} PROPERTIES ${propiedades})\n"
    "  endif()\n"
    "else()\n"
    "  add_test(${target}_NOT_BUILT ${target}_NOT_BUILT)\n"
    "endif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${incluir}")
endfunction()
