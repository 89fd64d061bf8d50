# Runs xmlcat on INPUT (a path, or "stdin:" and a path to feed on standard input) and checks that
# it exits with EXPECTED_CODE and prints, on either stream, the content of EXPECTED_FILE, where
# "INPUT" stands for the input's path.
if(INPUT MATCHES "^stdin:(.*)$")
  execute_process(COMMAND ${XMLCAT} INPUT_FILE ${CMAKE_MATCH_1}
                  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
else()
  execute_process(COMMAND ${XMLCAT} ${INPUT}
                  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
endif()
file(READ ${EXPECTED_FILE} expected)
string(STRIP "${expected}" expected)
string(STRIP "${out}${err}" printed)
string(REPLACE "${INPUT}" "INPUT" printed "${printed}")
if(NOT code EQUAL EXPECTED_CODE)
  message(FATAL_ERROR "xmlcat exited with ${code}, expected ${EXPECTED_CODE}; it printed:\n${printed}")
endif()
if(NOT printed STREQUAL expected)
  message(FATAL_ERROR "xmlcat printed:\n${printed}\nexpected:\n${expected}")
endif()
