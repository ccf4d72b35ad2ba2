# That every QtTest of the build (the tests named gui_*) has a ctest TIMEOUT
# and the same limit, in milliseconds, on each of its test functions
# (QTEST_FUNCTION_TIMEOUT), as ctest lists them; and, on listings of its own,
# that the check refuses a QtTest without the limit, with another one or
# without a TIMEOUT.
#   cmake -DVQ_CTEST=<ctest> -DVQ_BUILD_DIR=<build folder> -P <this file>
cmake_minimum_required(VERSION 3.25)

# The QtTests of a `ctest --show-only=json-v1` listing whose limit does not
# follow their TIMEOUT, one line each, into `out_failures`; their number into
# `out_count`.
function(check_listing json out_failures out_count)
  set(failures "")
  set(count 0)
  string(JSON tests LENGTH "${json}" tests)
  if(tests GREATER 0)
    math(EXPR last "${tests} - 1")
    foreach(i RANGE ${last})
      string(JSON name GET "${json}" tests ${i} name)
      if(NOT name MATCHES "^gui_")
        continue()
      endif()
      math(EXPR count "${count} + 1")
      set(timeout "")
      set(limits "")
      string(JSON properties ERROR_VARIABLE none LENGTH "${json}" tests ${i} properties)
      if(none)
        set(properties 0)
      endif()
      if(properties GREATER 0)
        math(EXPR lastProperty "${properties} - 1")
        foreach(p RANGE ${lastProperty})
          string(JSON property GET "${json}" tests ${i} properties ${p} name)
          if(property STREQUAL "TIMEOUT")
            string(JSON timeout GET "${json}" tests ${i} properties ${p} value)
            string(REGEX REPLACE "\\.0*$" "" timeout "${timeout}")
          elseif(property STREQUAL "ENVIRONMENT")
            string(JSON variables LENGTH "${json}" tests ${i} properties ${p} value)
            math(EXPR lastVariable "${variables} - 1")
            foreach(v RANGE ${lastVariable})
              string(JSON variable GET "${json}" tests ${i} properties ${p} value ${v})
              if(variable MATCHES "^QTEST_FUNCTION_TIMEOUT=(.*)$")
                list(APPEND limits "${CMAKE_MATCH_1}")
              endif()
            endforeach()
          endif()
        endforeach()
      endif()
      if(timeout STREQUAL "")
        string(APPEND failures "\n${name}: no TIMEOUT")
        continue()
      endif()
      math(EXPR want "${timeout} * 1000")
      if(NOT limits STREQUAL "${want}")
        string(APPEND failures "\n${name}: TIMEOUT ${timeout} s, QTEST_FUNCTION_TIMEOUT \"${limits}\" (wanted ${want})")
      endif()
    endforeach()
  endif()
  set(${out_failures} "${failures}" PARENT_SCOPE)
  set(${out_count} ${count} PARENT_SCOPE)
endfunction()

set(failures "")

execute_process(COMMAND ${VQ_CTEST} --show-only=json-v1 WORKING_DIRECTORY ${VQ_BUILD_DIR}
                RESULT_VARIABLE result OUTPUT_VARIABLE listing ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "ctest --show-only=json-v1 in ${VQ_BUILD_DIR} failed:\n${errors}")
endif()
check_listing("${listing}" found count)
if(count EQUAL 0)
  string(APPEND failures "\nThe build lists no QtTest (no test named gui_*).")
endif()
string(APPEND failures "${found}")

# The check itself: a listing that holds to the rule, and one QtTest of each
# kind that does not (a test of another name is no QtTest).
set(good [=[{"tests": [
  {"name": "gui_a", "properties": [{"name": "ENVIRONMENT", "value": ["QT_QPA_PLATFORM=offscreen",
    "QTEST_FUNCTION_TIMEOUT=900000"]}, {"name": "TIMEOUT", "value": 900.0}]},
  {"name": "listio", "properties": [{"name": "TIMEOUT", "value": 900.0}]}]}]=])
check_listing("${good}" found count)
if(NOT found STREQUAL "" OR NOT count EQUAL 1)
  string(APPEND failures "\nA listing that holds to the rule was refused, or its QtTest not counted:${found}")
endif()
set(bad [=[{"tests": [
  {"name": "gui_unset", "properties": [{"name": "ENVIRONMENT", "value": ["QT_QPA_PLATFORM=offscreen"]},
    {"name": "TIMEOUT", "value": 900.0}]},
  {"name": "gui_other", "properties": [{"name": "ENVIRONMENT", "value": ["QTEST_FUNCTION_TIMEOUT=300000"]},
    {"name": "TIMEOUT", "value": 900.0}]},
  {"name": "gui_twice", "properties": [{"name": "ENVIRONMENT", "value": ["QTEST_FUNCTION_TIMEOUT=900000",
    "QTEST_FUNCTION_TIMEOUT=300000"]}, {"name": "TIMEOUT", "value": 900.0}]},
  {"name": "gui_no_timeout", "properties": [{"name": "ENVIRONMENT", "value": ["QTEST_FUNCTION_TIMEOUT=900000"]}]},
  {"name": "gui_nothing"}]}]=])
check_listing("${bad}" found count)
foreach(name gui_unset gui_other gui_twice gui_no_timeout gui_nothing)
  if(NOT found MATCHES "\n${name}:")
    string(APPEND failures "\nThe check passed ${name}, which breaks the rule:${found}")
  endif()
endforeach()

if(NOT failures STREQUAL "")
  message(FATAL_ERROR "The QtTests' own limits do not follow their ctest timeouts:${failures}")
endif()
message(STATUS "Every QtTest's own limit on a test function follows its ctest timeout (${VQ_BUILD_DIR}).")
