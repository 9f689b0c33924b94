# Regenerates the row files of Cables.db into a scratch folder and compares
# them byte for byte with the committed ones (data/cables/rows). Run by CTest:
#   cmake -DPYTHON=... -DSOURCE_DIR=... -DOUT_DIR=... -P regenerate_rows.cmake
# Fails (never skips) when Python, the generator or a reference file is missing.
cmake_minimum_required(VERSION 3.20)
if(NOT PYTHON)
  message(FATAL_ERROR "python3 was not found when the build was configured: the row files cannot be regenerated")
endif()
set(generator "${SOURCE_DIR}/data/cables/gen/generate.py")
set(committed "${SOURCE_DIR}/data/cables/rows")
file(REMOVE_RECURSE "${OUT_DIR}")
execute_process(
  COMMAND "${PYTHON}" "${generator}" --out "${OUT_DIR}"
  RESULT_VARIABLE rc
  OUTPUT_VARIABLE out
  ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "generate.py failed (${rc}):\n${out}${err}")
endif()

file(GLOB generated_files RELATIVE "${OUT_DIR}" "${OUT_DIR}/*.sql")
file(GLOB committed_files RELATIVE "${committed}" "${committed}/*.sql")
list(SORT generated_files)
list(SORT committed_files)
if(NOT generated_files)
  message(FATAL_ERROR "generate.py wrote no row file into ${OUT_DIR}")
endif()
set(problems "")
foreach(f IN LISTS committed_files)
  if(NOT f IN_LIST generated_files)
    string(APPEND problems "  ${f}: committed but no longer generated\n")
  endif()
endforeach()
foreach(f IN LISTS generated_files)
  if(NOT f IN_LIST committed_files)
    string(APPEND problems "  ${f}: generated but not committed\n")
    continue()
  endif()
  execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${OUT_DIR}/${f}" "${committed}/${f}"
                  RESULT_VARIABLE differ)
  if(NOT differ EQUAL 0)
    string(APPEND problems "  ${f}: differs from the regenerated file\n")
  endif()
endforeach()
if(problems)
  message(FATAL_ERROR "The committed row files are not what generate.py writes from data/cables/reference:\n"
                      "${problems}Regenerate them (python3 data/cables/gen/generate.py) and commit them with the change.")
endif()
list(LENGTH generated_files n)
message(STATUS "${n} row files regenerated identically")
file(REMOVE_RECURSE "${OUT_DIR}")
