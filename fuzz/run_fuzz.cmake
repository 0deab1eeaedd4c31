# Runs the movie reader fuzzer for a fixed time over a fresh copy of the seed movies.
#   cmake -DFUZZER=<program> -DDUMP=<movie_dump> -DSEEDS=<files;...> -DWORK=<folder> -DSECONDS=<n>
#         -DDICT=<dictionary> -P run_fuzz.cmake
# A compressed seed ("CWS") goes in as it is and uncompressed (movie_dump --inflate); an
# uncompressed one as it is. The broken seeds (error-*, each made to fail a check of the reader)
# go in as they are.
file(REMOVE_RECURSE ${WORK}/corpus)
file(MAKE_DIRECTORY ${WORK}/corpus ${WORK}/artifacts)
set(found 0)
foreach(seed ${SEEDS})
  if(EXISTS ${seed})
    file(COPY ${seed} DESTINATION ${WORK}/corpus)
    file(READ ${seed} signature LIMIT 3)
    get_filename_component(name ${seed} NAME_WE)
    if(signature STREQUAL "CWS" AND NOT name MATCHES "^error-")
      execute_process(COMMAND ${DUMP} --inflate ${seed} ${WORK}/corpus/${name}-uncompressed.swf
                      RESULT_VARIABLE inflated)
      if(NOT inflated EQUAL 0)
        message(FATAL_ERROR "seed ${seed} cannot be read")
      endif()
    endif()
    math(EXPR found "${found} + 1")
  endif()
endforeach()
if(found EQUAL 0)
  message(FATAL_ERROR "no seed movie found: build the movies first")
endif()
execute_process(
  COMMAND ${FUZZER} -max_total_time=${SECONDS} -rss_limit_mb=2048 -timeout=20 -max_len=65536
          -print_final_stats=1 -dict=${DICT} -artifact_prefix=${WORK}/artifacts/ ${WORK}/corpus
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the fuzzer found a failure (exit ${result}); its input is in ${WORK}/artifacts")
endif()
