# Empties the folder the fuzzer writes its finds into (cmake -DDIR=... -P),
# so that each fixed-seed run starts from the seeds alone.
file(REMOVE_RECURSE ${DIR})
file(MAKE_DIRECTORY ${DIR})
