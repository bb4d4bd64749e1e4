# Empties the folder the fuzzer writes its finds into and removes the last
# run's report (cmake -DDIR=... -DREPORT=... -P), so that each fixed-seed run
# starts from the seeds alone and is judged by its own report.
file(REMOVE_RECURSE ${DIR})
file(MAKE_DIRECTORY ${DIR})
if(REPORT)
  file(REMOVE ${REPORT})
endif()
