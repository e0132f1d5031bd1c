# Runs one scenario script in a fresh, empty temporary folder:
#
#   cmake -DREPLAY=build/quorvane-replay -DSCRIPT=tests/scenarios/main_menu.replay
#         [-DMUST_FAIL=ON] [-DKEEP=ON] -P tests/scenarios/run_scenario.cmake
#
# The script is copied into the folder and run from there, so its relative paths (files it
# saves, loads, snapshots) land in that folder. A script that reads files it does not write
# itself names them in a line "# inputs: PATH..." (relative to the script's own folder);
# they are copied beside it. The folder is removed afterwards unless KEEP is on.
#
# The run must end with status 0. With MUST_FAIL the script must hold a line
# "# fails with: TEXT" (the first one counts), and the run must end with status 1 and TEXT on standard error.

foreach(var REPLAY SCRIPT)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "run_scenario.cmake: ${var} is not set")
  endif()
endforeach()
get_filename_component(script "${SCRIPT}" ABSOLUTE)
get_filename_component(replay "${REPLAY}" ABSOLUTE)
get_filename_component(script_name "${script}" NAME)
get_filename_component(stem "${script}" NAME_WE)
if(NOT EXISTS "${script}")
  message(FATAL_ERROR "no script ${script}")
endif()

set(expected_status 0)
set(expected_text "")
if(MUST_FAIL)
  file(READ "${script}" text)
  string(REGEX MATCH "(^|\n)# fails with: ([^\n]+)" found "${text}")
  if(NOT found)
    message(FATAL_ERROR "${script}: a script that must fail needs a line '# fails with: TEXT'")
  endif()
  set(expected_text "${CMAKE_MATCH_2}")
  set(expected_status 1)
endif()

if(DEFINED ENV{TMPDIR} AND IS_DIRECTORY "$ENV{TMPDIR}")
  set(tmp_base "$ENV{TMPDIR}")
else()
  set(tmp_base "/tmp")
endif()
execute_process(COMMAND mktemp -d "${tmp_base}/qv-scenario-${stem}-XXXXXXXX"
  OUTPUT_VARIABLE folder OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE mktemp_status)
if(NOT mktemp_status EQUAL 0 OR NOT IS_DIRECTORY "${folder}")
  message(FATAL_ERROR "cannot make a temporary folder under ${tmp_base}")
endif()

file(COPY "${script}" DESTINATION "${folder}")
file(STRINGS "${script}" input_lines REGEX "^# inputs: ")
get_filename_component(script_dir "${script}" DIRECTORY)
foreach(input_line ${input_lines})
  string(REGEX REPLACE "^# inputs: " "" paths "${input_line}")
  separate_arguments(paths UNIX_COMMAND "${paths}")
  foreach(input ${paths})
    get_filename_component(input "${input}" ABSOLUTE BASE_DIR "${script_dir}")
    if(NOT EXISTS "${input}")
      file(REMOVE_RECURSE "${folder}")
      message(FATAL_ERROR "${script_name}: no input ${input}")
    endif()
    file(COPY "${input}" DESTINATION "${folder}")
  endforeach()
endforeach()

execute_process(COMMAND "${replay}" "${folder}/${script_name}"
  WORKING_DIRECTORY "${folder}"
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err
  TIMEOUT 280)

if(KEEP)
  message(STATUS "kept ${folder}")
else()
  file(REMOVE_RECURSE "${folder}")
endif()

# Everything the runner said, so that a failing test shows it.
if(NOT out STREQUAL "")
  message("${out}")
endif()
if(NOT err STREQUAL "")
  message("${err}")
endif()
if(NOT "${status}" STREQUAL "${expected_status}")
  message(FATAL_ERROR "${script_name}: exit status ${status}, expected ${expected_status}")
endif()
if(NOT expected_text STREQUAL "")
  string(FIND "${err}" "${expected_text}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${script_name}: standard error lacks \"${expected_text}\"")
  endif()
endif()
