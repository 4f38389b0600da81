# Opens the city in a virtual display, lets the window save a screenshot, then checks it.
file(REMOVE ${SHOT})
# The GL driver and D-Bus, loaded by SDL, keep allocations until exit that the leak checker
# cannot see the owners of; leaks of our own code are checked by the other tests.
set(ENV{ASAN_OPTIONS} "detect_leaks=0:abort_on_error=1")
execute_process(
  COMMAND ${XVFB_RUN} -a ${VIAGORA} --memory-save --assets ${ASSETS} --scene Cidade --screenshot ${SHOT} --frames 5
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 120)
message("${out}${err}")
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the window exited with ${rc}")
endif()
if(NOT EXISTS ${SHOT})
  message(FATAL_ERROR "no screenshot at ${SHOT}")
endif()
execute_process(COMMAND ${CHECK} ${SHOT} ${POINTS} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the screenshot does not show the city's HUD as expected")
endif()
