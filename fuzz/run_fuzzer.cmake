# SPDX-License-Identifier: MIT
# Runs one fuzz target for SECONDS from a scratch copy of its seeds (WORK/corpus), so that the
# inputs it adds never land in the source tree; a finding is kept in WORK/artifacts and fails
# the test.
#   cmake -DFUZZER=<exe> -DWORK=<dir> -DSEEDS=<glob>|<glob>... -DSECONDS=<n> -P run_fuzzer.cmake
foreach(var FUZZER WORK SEEDS SECONDS)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "run_fuzzer.cmake needs -D${var}=...")
  endif()
endforeach()

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/corpus ${WORK}/artifacts)
string(REPLACE "|" ";" globs "${SEEDS}")
file(GLOB seed_files LIST_DIRECTORIES false ${globs})
if(NOT seed_files)
  message(FATAL_ERROR "No seed files match ${SEEDS}")
endif()
file(COPY ${seed_files} DESTINATION ${WORK}/corpus)

execute_process(
  COMMAND ${FUZZER} -max_total_time=${SECONDS} -timeout=1 -rss_limit_mb=2048
          -print_final_stats=1 -artifact_prefix=${WORK}/artifacts/ ${WORK}/corpus
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  file(GLOB findings ${WORK}/artifacts/*)
  message(FATAL_ERROR "${FUZZER} reported a finding (exit ${status}): ${findings}")
endif()
