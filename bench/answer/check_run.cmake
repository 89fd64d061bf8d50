# Runs answer_memory with ARGS (";"-separated) where there is no display and no Qt platform chosen,
# and checks its exit code and that what it printed matches EXPECTED.
execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY
                        --unset=QT_QPA_PLATFORM ${ANSWER_MEMORY} ${ARGS}
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code STREQUAL EXPECTED_CODE)
  message(FATAL_ERROR "answer_memory exited with ${code}, expected ${EXPECTED_CODE}:\n${out}${err}")
endif()
if(NOT "${out}${err}" MATCHES "${EXPECTED}")
  message(FATAL_ERROR "answer_memory printed:\n${out}${err}\nexpected to match: ${EXPECTED}")
endif()
