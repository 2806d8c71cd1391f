# The test Bench.<program>: runs one benchmark program once, on its smallest
# company (the test's environment sets BRISCO_BENCH_SMOKE), writing the
# spreadsheet (CSV) report of its timings to REPORT, and checks that the
# report can be read. It fails when the program fails or aborts (the
# benchmark library's CSV report aborts on a counter that a later case adds),
# or when the report is missing, has no header line, lacks the row of a case
# the program lists, holds a case that stopped with an error, or leaves a
# counter of a case empty: every case of a program reports the same
# counters, so that each row fills each column.
#   cmake -DPROGRAM=<benchmark program> -DREPORT=<csv file> -P RunBench.cmake

cmake_minimum_required(VERSION 3.25) # lists keep their empty fields

foreach(var PROGRAM REPORT)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "RunBench.cmake needs -D${var}=...")
  endif()
endforeach()

# The cases the program holds, one name a line.
execute_process(COMMAND "${PROGRAM}" --benchmark_list_tests=true
                OUTPUT_VARIABLE listed RESULT_VARIABLE result)
if(NOT result STREQUAL "0")
  message(FATAL_ERROR "${PROGRAM} could not list its cases: ${result}")
endif()
string(STRIP "${listed}" listed)
string(REPLACE "\n" ";" cases "${listed}")
if(cases STREQUAL "")
  message(FATAL_ERROR "${PROGRAM} lists no case.")
endif()

# The run, its console report shown as the test's output. A report left by
# an earlier run must not stand in for this one's.
get_filename_component(folder "${REPORT}" DIRECTORY)
file(MAKE_DIRECTORY "${folder}")
file(REMOVE "${REPORT}")
execute_process(COMMAND "${PROGRAM}" "--benchmark_out=${REPORT}" --benchmark_out_format=csv
                RESULT_VARIABLE result)
if(NOT result STREQUAL "0")
  message(FATAL_ERROR "The benchmark failed: ${result}")
endif()
if(NOT EXISTS "${REPORT}")
  message(FATAL_ERROR "The benchmark wrote no report to ${REPORT}.")
endif()

# The library writes the run's context (date, machine, load) first, then
# the header line and a row per case.
file(STRINGS "${REPORT}" lines)
list(LENGTH lines count)
if(count EQUAL 0)
  message(FATAL_ERROR "The report ${REPORT} is empty.")
endif()
set(header "")
foreach(line IN LISTS lines)
  if(line MATCHES "^name,iterations,real_time,cpu_time,")
    set(header "${line}")
    break()
  endif()
endforeach()
if(header STREQUAL "")
  list(GET lines 0 first)
  message(FATAL_ERROR "The report ${REPORT} has no header line; it begins: ${first}")
endif()
string(REPLACE "," ";" columns "${header}")
list(LENGTH columns width)
# The library's own columns come first (name to error_message); the
# program's counters follow.
set(own_columns 10)

foreach(case IN LISTS cases)
  set(found "")
  foreach(line IN LISTS lines)
    string(FIND "${line}" "\"${case}\"," at)
    if(at EQUAL 0)
      set(found "${line}")
      break()
    endif()
  endforeach()
  if(found STREQUAL "")
    message(FATAL_ERROR "The report ${REPORT} has no row for the case ${case}.")
  endif()
  # A case that stopped with an error (its message may hold commas) is no
  # reading.
  if(found MATCHES "^\"[^\"]*\",[^,]*,[^,]*,[^,]*,[^,]*,[^,]*,[^,]*,[^,]*,true,")
    message(FATAL_ERROR "The case ${case} stopped with an error: ${found}")
  endif()
  string(REPLACE "," ";" fields "${found}")
  list(LENGTH fields n)
  if(NOT n EQUAL width)
    message(FATAL_ERROR "The row of ${case} has ${n} fields, the header ${width}: ${found}")
  endif()
  if(width GREATER own_columns)
    math(EXPR last "${width} - 1")
    foreach(i RANGE ${own_columns} ${last})
      list(GET fields ${i} value)
      if(value STREQUAL "")
        list(GET columns ${i} counter)
        message(FATAL_ERROR "The case ${case} reports no counter ${counter}: every case of a program reports the same counters.")
      endif()
    endforeach()
  endif()
endforeach()
list(LENGTH cases ncases)
message(STATUS "Report ${REPORT}: ${ncases} cases, each with every counter.")
