# Writes the state of every file the generator reads (its fonts and sound
# font, as `contentgen --inputs` lists them) into MANIFEST: path, size and
# modification time, or "missing". The file is rewritten only when that state
# changed, so the content that depends on it is generated again after a font
# is installed or updated, and only then.
# Usage: cmake -DGENERATOR=<contentgen> -DMANIFEST=<file> -P input_state.cmake
execute_process(COMMAND ${GENERATOR} --inputs OUTPUT_VARIABLE inputs RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${GENERATOR} --inputs failed (${rc})")
endif()
string(REPLACE "\n" ";" inputs "${inputs}")
set(state "")
foreach(path IN LISTS inputs)
  if(path STREQUAL "")
    continue()
  endif()
  if(EXISTS "${path}")
    file(SIZE "${path}" size)
    file(TIMESTAMP "${path}" time "%Y-%m-%dT%H:%M:%S" UTC)
    string(APPEND state "${path} ${size} ${time}\n")
  else()
    string(APPEND state "${path} missing\n")
  endif()
endforeach()
set(old "")
if(EXISTS "${MANIFEST}")
  file(READ "${MANIFEST}" old)
endif()
if(NOT old STREQUAL state)
  file(WRITE "${MANIFEST}" "${state}")
endif()
