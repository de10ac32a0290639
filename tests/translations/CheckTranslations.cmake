# Runs lupdate over the sources of every catalogue into copies of its German and Norwegian
# files in WORK, and fails on an entry that is not finished there: a text new in the code,
# changed in the code, or left untranslated in the file.
#   cmake -DLUPDATE=... -DSOURCE=... -DLISTS=dir-of-.sources -DWORK=... -DCATALOGUES=a;b -P ...
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(failures 0)
foreach(catalogue IN LISTS CATALOGUES)
  foreach(language de nb)
    set(ts ${WORK}/${catalogue}_${language}.ts)
    file(COPY_FILE ${SOURCE}/translations/${catalogue}_${language}.ts ${ts})
    execute_process(
      COMMAND ${LUPDATE} -locations none -no-obsolete @${LISTS}/${catalogue}.sources -ts ${ts}
      WORKING_DIRECTORY ${SOURCE} RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
    if(NOT result EQUAL 0)
      message(SEND_ERROR "lupdate failed on ${catalogue}_${language}.ts:\n${out}")
      math(EXPR failures "${failures} + 1")
      continue()
    endif()
    file(READ ${ts} content)
    string(REGEX MATCHALL "<message[^>]*>([^<]|<[^/]|</[^m])*<translation type=\"unfinished\""
           unfinished "${content}")
    foreach(entry IN LISTS unfinished)
      string(REGEX MATCH "<source>[^<]*" text "${entry}")
      string(REPLACE "<source>" "" text "${text}")
      message(SEND_ERROR "${catalogue}_${language}.ts: unfinished: \"${text}\"")
      math(EXPR failures "${failures} + 1")
    endforeach()
  endforeach()
endforeach()
if(failures GREATER 0)
  message(FATAL_ERROR "${failures} unfinished translations; run `cmake --build build --target "
                      "korvex_lupdate`, then translate the entries marked unfinished")
endif()
