# Fails when the test program PROGRAM lists no test.
execute_process(COMMAND "${PROGRAM}" --gtest_list_tests OUTPUT_VARIABLE listed RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} could not list its tests (exit ${result}).")
endif()
# A test's line is indented under its suite's line.
if(NOT listed MATCHES "\n  [A-Za-z_]")
  message(FATAL_ERROR "${PROGRAM} holds no tests.")
endif()
message(STATUS "${PROGRAM} holds tests.")
