# A QtTest program stops any test function that runs past a limit of its own
# (QTEST_FUNCTION_TIMEOUT, in milliseconds; 300 s when unset), however long
# ctest allows the whole program: on a busy machine a function of a test well
# inside its ctest timeout was stopped. Each QtTest of the calling folder (the
# tests named gui_*) gets its ctest TIMEOUT as that limit, so only ctest's
# timeout stops it.
#
# Call at the end of the folder's CMakeLists.txt: an ENVIRONMENT set after it
# replaces the limit. The test qtest_limits checks every QtTest of the build.
function(vq_qtest_limits_follow_timeouts)
  get_directory_property(tests TESTS)
  list(FILTER tests INCLUDE REGEX "^gui_")
  foreach(test IN LISTS tests)
    get_test_property(${test} TIMEOUT timeout)
    if(NOT timeout)
      message(FATAL_ERROR "The QtTest ${test} has no TIMEOUT; its own limit on a test function follows it.")
    endif()
    math(EXPR limit "${timeout} * 1000")
    set_property(TEST ${test} APPEND PROPERTY ENVIRONMENT "QTEST_FUNCTION_TIMEOUT=${limit}")
  endforeach()
endfunction()
