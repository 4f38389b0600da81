# Plays one scripted session on a fresh save file and fails on a non-zero exit.
file(REMOVE ${SAVE} ${SAVE}-wal ${SAVE}-shm)
set(args --headless --save ${SAVE} --assets ${ASSETS})
if(SCRIPT)
  list(APPEND args --script ${SCRIPT})
endif()
# The session runs in a folder of its own that holds fresh copies of the picture files in
# data/: a script picks them from the gallery by name, and may remove them.
set(work ${SAVE}.files)
file(REMOVE_RECURSE ${work})
file(MAKE_DIRECTORY ${work})
if(DATA)
  file(GLOB pictures ${DATA}/*.png)
  file(COPY ${pictures} DESTINATION ${work})
endif()
execute_process(COMMAND ${VIAGORA} ${args} WORKING_DIRECTORY ${work}
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
message("${out}${err}")
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the session exited with ${rc}")
endif()
