# Run after a test program is built (tarvix_discover_suites, TestSuites.cmake):
# lists the program's tests and writes one CTest test per test suite to
# OUTPUT, with the names in the list tarvix_suites.
#   cmake -D PROGRAM=<name> -D EXECUTABLE=<file> -D WORKING_DIRECTORY=<folder>
#         -D OUTPUT=<file> -P TestSuitesList.cmake
execute_process(
  COMMAND "${EXECUTABLE}" --gtest_list_tests
  WORKING_DIRECTORY "${WORKING_DIRECTORY}"
  TIMEOUT 60
  OUTPUT_VARIABLE salida
  ERROR_VARIABLE errores
  RESULT_VARIABLE resultado)
if(NOT resultado EQUAL 0)
  message(FATAL_ERROR "Could not list the tests of ${EXECUTABLE} (${resultado}):\n${salida}${errores}")
endif()

# The listing: a line "<suite>." (a typed suite adds "  # TypeParam = ..."),
# then its tests indented by two spaces (a parameterised one adds
# "  # GetParam() = ..."). The comments go first: they may hold any text.
string(REGEX REPLACE "  #[^\n]*" "" salida "${salida}")
string(REPLACE ";" "" salida "${salida}")
string(REPLACE "\n" ";" lineas "${salida}")
set(texto "")
set(suite "")
set(suites "")
foreach(linea IN LISTS lineas)
  if(linea MATCHES "^([^ ].*)\\.$")
    set(suite "${CMAKE_MATCH_1}")
  elseif(linea MATCHES "^  [^ ]" AND NOT suite STREQUAL "" AND NOT suite MATCHES "^DISABLED_")
    list(APPEND suites "${suite}")
    set(suite "")
  endif()
endforeach()
if(suites STREQUAL "")
  message(FATAL_ERROR "${EXECUTABLE} lists no test")
endif()
foreach(suite IN LISTS suites)
  set(nombre "${PROGRAM}.${suite}")
  string(APPEND texto
    "add_test([==[${nombre}]==] [==[${EXECUTABLE}]==] [==[--gtest_filter=${suite}.*]==])\n"
    "list(APPEND tarvix_suites [==[${nombre}]==])\n")
endforeach()
file(WRITE "${OUTPUT}" "${texto}")
