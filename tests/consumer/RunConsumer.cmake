# Builds and runs tests/consumer/app against Korvex, as an installed package (MODE=install)
# or through add_subdirectory (MODE=subdirectory); the installed package is then moved and
# run again.
file(REMOVE_RECURSE ${WORK})
if(MODE STREQUAL "install")
  execute_process(COMMAND ${CMAKE_COMMAND} --install ${KORVEX_BUILD} --prefix ${WORK}/prefix
                  RESULT_VARIABLE rc OUTPUT_QUIET)
  if(rc)
    message(FATAL_ERROR "install failed")
  endif()
  set(configure -DCMAKE_PREFIX_PATH=${WORK}/prefix)
  # The headers install below include/Korvex, one folder per library, and nothing else does.
  file(GLOB roots RELATIVE ${WORK}/prefix/include ${WORK}/prefix/include/*)
  file(GLOB folders RELATIVE ${WORK}/prefix/include/Korvex ${WORK}/prefix/include/Korvex/*)
  list(SORT folders)
  set(expected KorvexCore KorvexDb KorvexDesign KorvexDesigner KorvexWidgets)
  if(NOT roots STREQUAL "Korvex" OR NOT folders STREQUAL expected)
    message(FATAL_ERROR "installed headers: include/${roots}, include/Korvex/${folders}; "
                        "expected include/Korvex/${expected}")
  endif()
else()
  set(configure -DKORVEX_SOURCE_DIR=${KORVEX_SOURCE})
endif()
# The README's example, exactly as written there.
file(READ ${KORVEX_SOURCE}/README.md readme)
string(FIND "${readme}" "## Using the library" at)
string(SUBSTRING "${readme}" ${at} -1 readme)
string(FIND "${readme}" "```cpp\n" at)
math(EXPR at "${at} + 7")
string(SUBSTRING "${readme}" ${at} -1 readme)
string(FIND "${readme}" "```" at)
string(SUBSTRING "${readme}" 0 ${at} example)
file(WRITE ${WORK}/readme/main.cpp "${example}")
list(APPEND configure -DREADME_EXAMPLE=${WORK}/readme/main.cpp)
# Nothing of the test suite or the benchmarks may be needed by a user of the library.
list(APPEND configure -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON)
# A sanitized Korvex needs the sanitizers' runtime in the application as well.
if(SANITIZE)
  list(APPEND configure -DKORVEX_SANITIZE=${SANITIZE} -DCMAKE_EXE_LINKER_FLAGS=-fsanitize=${SANITIZE})
endif()
# Every program runs as a user runs it: without LD_LIBRARY_PATH.
set(plain_env ${CMAKE_COMMAND} -E env --unset=LD_LIBRARY_PATH)
foreach(step
    "${CMAKE_COMMAND};-S;${APP};-B;${WORK}/build;-G;Ninja;${configure}"
    "${CMAKE_COMMAND};--build;${WORK}/build"
    "${WORK}/build/consumer"
    "${WORK}/build/consumer-session"
    "${CMAKE_COMMAND};-E;env;QT_QPA_PLATFORM=offscreen;${WORK}/build/consumer-dialog")
  execute_process(COMMAND ${plain_env} ${step} RESULT_VARIABLE rc OUTPUT_VARIABLE out
                  ERROR_VARIABLE err)
  if(rc)
    message(FATAL_ERROR "${step} failed:\n${out}\n${err}")
  endif()
endforeach()
message(STATUS "consumer (${MODE}) printed: ${out}")

# The example prints the statement of the sample report, and says why when it cannot.
execute_process(COMMAND ${plain_env} ${WORK}/build/readme-example ${KORVEX_SOURCE}/examples/reports
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(rc OR NOT out MATCHES "^SELECT\n" OR NOT out MATCHES "\"CUSTOMER.DB\".\"NAME\" = 'Smith'")
  message(FATAL_ERROR "the README example failed (${rc}):\n${out}\n${err}")
endif()
execute_process(COMMAND ${plain_env} ${WORK}/build/readme-example ${WORK}/no-reports
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 1 OR NOT err MATCHES "^not found: The report 'Big customers' was not found")
  message(FATAL_ERROR "the README example did not report the missing report (${rc}):\n${err}")
endif()

if(NOT MODE STREQUAL "install")
  return()
endif()
# The installed package runs wherever it is unpacked: the programs and libraries find the
# libraries of the package through run paths relative to themselves. Moved elsewhere, the
# command-line tool still runs, and each library resolves the others in the moved folder.
set(moved ${WORK}/moved)
file(RENAME ${WORK}/prefix ${moved})
get_filename_component(moved_libraries ${moved}/${LIBDIR} REALPATH)
execute_process(COMMAND ${plain_env} ${moved}/${BINDIR}/korvex list
                        --form forms/sample.json --dir reports
                WORKING_DIRECTORY ${KORVEX_SOURCE}/examples
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(rc OR NOT out MATCHES "^Big customers\n")
  message(FATAL_ERROR "the installed korvex did not run where it was moved (${rc}):\n${out}\n${err}")
endif()
file(GLOB libraries ${moved}/${LIBDIR}/libkorvex*.so)
set(names)
foreach(library IN LISTS libraries)
  get_filename_component(name ${library} NAME)
  list(APPEND names ${name})
endforeach()
list(SORT names)
set(expected libkorvexcore.so libkorvexdb.so libkorvexdesigner.so libkorvexdt.so libkorvexrt.so)
if(NOT names STREQUAL expected)
  message(FATAL_ERROR "expected the libraries ${expected} in ${moved}/${LIBDIR}: ${names}")
endif()
foreach(program IN LISTS libraries ITEMS ${moved}/${BINDIR}/korvex-designer)
  if(NOT EXISTS ${program})
    continue()
  endif()
  execute_process(COMMAND ${plain_env} ldd ${program} RESULT_VARIABLE rc OUTPUT_VARIABLE out
                  ERROR_VARIABLE err)
  string(REGEX MATCHALL "libkorvex[a-z]+\\.so[.0-9]* => [^ ]+" resolved "${out}")
  foreach(entry IN LISTS resolved)
    string(REGEX REPLACE ".* => " "" path "${entry}")
    get_filename_component(folder ${path} DIRECTORY)
    get_filename_component(folder ${folder} REALPATH)
    if(NOT folder STREQUAL moved_libraries)
      message(FATAL_ERROR "${program}: ${entry} is not the moved package's library:\n${out}")
    endif()
  endforeach()
  if(rc OR out MATCHES "not found")
    message(FATAL_ERROR "${program} does not find its libraries:\n${out}\n${err}")
  endif()
endforeach()
