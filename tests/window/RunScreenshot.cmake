# Opens the city in a virtual display with the arguments in ARGS, lets the window save a
# screenshot to SHOT, then checks it is SIZE pixels, not blank, and has the colours of POINTS.
# The time limit only catches a hung window: a long session under the sanitizers on a busy
# machine with software GL takes minutes.
file(REMOVE ${SHOT})
# The GL driver and D-Bus, loaded by SDL, keep allocations until exit that the leak checker
# cannot see the owners of; leaks of our own code are checked by the other tests.
set(ENV{ASAN_OPTIONS} "detect_leaks=0:abort_on_error=1")
# A display of its own (-a), as large as the window, so nothing of it is cut off.
execute_process(
  COMMAND ${XVFB_RUN} -a -s "-screen 0 ${SIZE}x24" ${VIAGORA} --memory-save --assets ${ASSETS} ${ARGS}
    --screenshot ${SHOT}
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 400)
message("${out}${err}")
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the window exited with ${rc}")
endif()
if(NOT EXISTS ${SHOT})
  message(FATAL_ERROR "no screenshot at ${SHOT}")
endif()
execute_process(COMMAND ${CHECK} ${SHOT} ${SIZE} ${POINTS} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the screenshot does not show what was expected")
endif()
