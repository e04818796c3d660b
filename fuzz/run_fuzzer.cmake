# SPDX-License-Identifier: MIT
# Runs one fuzz target for SECONDS from a scratch copy of its kept corpus and extra seeds
# (WORK/corpus), so that the inputs it adds never land in the source tree; a finding is kept in
# WORK/artifacts and fails the test. scripts/fuzz-long grows the kept corpus.
#   cmake -DFUZZER=<exe> -DWORK=<dir> -DKEPT=<dir> [-DSEEDS=<glob>|<glob>...]
#         -DOPTIONS=<option>|<option>... -DSECONDS=<n> -P run_fuzzer.cmake
foreach(var FUZZER WORK KEPT SECONDS OPTIONS)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "run_fuzzer.cmake needs -D${var}=...")
  endif()
endforeach()

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/corpus ${WORK}/artifacts)
set(globs ${KEPT}/*)
if(SEEDS)
  string(REPLACE "|" ";" seed_globs "${SEEDS}")
  list(APPEND globs ${seed_globs})
endif()
file(GLOB seed_files LIST_DIRECTORIES false ${globs})
if(NOT seed_files)
  message(FATAL_ERROR "No kept corpus in ${KEPT} and no seed file matches ${SEEDS}")
endif()
file(COPY ${seed_files} DESTINATION ${WORK}/corpus)
string(REPLACE "|" ";" options "${OPTIONS}")

execute_process(
  COMMAND ${FUZZER} -max_total_time=${SECONDS} ${options} -print_final_stats=1
          -artifact_prefix=${WORK}/artifacts/ ${WORK}/corpus
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  file(GLOB findings ${WORK}/artifacts/*)
  message(FATAL_ERROR "${FUZZER} reported a finding (exit ${status}): ${findings}")
endif()
