# Builds and runs tests/consumer/app against Korvex, as an installed package (MODE=install)
# or through add_subdirectory (MODE=subdirectory).
file(REMOVE_RECURSE ${WORK})
if(MODE STREQUAL "install")
  execute_process(COMMAND ${CMAKE_COMMAND} --install ${KORVEX_BUILD} --prefix ${WORK}/prefix
                  RESULT_VARIABLE rc OUTPUT_QUIET)
  if(rc)
    message(FATAL_ERROR "install failed")
  endif()
  set(configure -DCMAKE_PREFIX_PATH=${WORK}/prefix)
else()
  set(configure -DKORVEX_SOURCE_DIR=${KORVEX_SOURCE})
endif()
# A sanitized Korvex needs the sanitizers' runtime in the application as well.
if(SANITIZE)
  list(APPEND configure -DKORVEX_SANITIZE=${SANITIZE} -DCMAKE_EXE_LINKER_FLAGS=-fsanitize=${SANITIZE})
endif()
foreach(step
    "${CMAKE_COMMAND};-S;${APP};-B;${WORK}/build;-G;Ninja;${configure}"
    "${CMAKE_COMMAND};--build;${WORK}/build"
    "${WORK}/build/consumer")
  execute_process(COMMAND ${step} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(rc)
    message(FATAL_ERROR "${step} failed:\n${out}\n${err}")
  endif()
endforeach()
message(STATUS "consumer (${MODE}) printed: ${out}")
