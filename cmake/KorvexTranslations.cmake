# The translations of the texts Korvex shows. Each deliverable has a catalogue:
# translations/<catalogue>_<language>.ts, kept up to date by lupdate over the deliverable's
# sources (`cmake --build build --target korvex_lupdate`), compiled by lrelease in the build
# and carried as resources under :/korvex/translations. From the German files the build also
# makes a pseudo-translation that doubles every text (build/translations/pseudo), to try
# long texts with.

set(KORVEX_LANGUAGES de nb)
set(KORVEX_TRANSLATIONS_DIR ${PROJECT_SOURCE_DIR}/translations)
set(KORVEX_PSEUDO_TRANSLATIONS_DIR ${PROJECT_BINARY_DIR}/translations/pseudo)

get_target_property(korvex_qmake Qt6::qmake IMPORTED_LOCATION)
get_filename_component(korvex_qt_bin "${korvex_qmake}" DIRECTORY)
find_program(KORVEX_LUPDATE NAMES lupdate lupdate-qt6 HINTS ${korvex_qt_bin} /usr/lib/qt6/bin)
find_program(KORVEX_LRELEASE NAMES lrelease lrelease-qt6 HINTS ${korvex_qt_bin} /usr/lib/qt6/bin)
if(NOT KORVEX_LUPDATE OR NOT KORVEX_LRELEASE)
  message(FATAL_ERROR "Qt's lupdate and lrelease are needed for the translations "
                      "(Debian: qt6-l10n-tools)")
endif()

add_custom_target(korvex_lupdate)
add_custom_target(korvex_pseudo_translations ALL)

# The source files of targets that lupdate reads, with absolute paths.
function(korvex_translatable_sources out)
  set(files)
  foreach(target IN LISTS ARGN)
    get_target_property(sources ${target} SOURCES)
    get_target_property(dir ${target} SOURCE_DIR)
    foreach(source IN LISTS sources)
      if(source MATCHES "\\.(cpp|h)$" AND NOT source MATCHES "^\\$<")
        cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${dir} NORMALIZE)
        if(source MATCHES "^${PROJECT_SOURCE_DIR}/" AND EXISTS ${source})
          list(APPEND files ${source})
        endif()
      endif()
    endforeach()
  endforeach()
  list(REMOVE_DUPLICATES files)
  list(SORT files)
  set(${out} ${files} PARENT_SCOPE)
endfunction()

# korvex_add_translations(CATALOGUE name EMBED target SOURCES target...)
function(korvex_add_translations)
  cmake_parse_arguments(arg "" "CATALOGUE;EMBED" "SOURCES" ${ARGN})
  set(out ${PROJECT_BINARY_DIR}/translations)
  korvex_translatable_sources(files ${arg_SOURCES})
  # lupdate reads the list of files from a file, one a line.
  string(REPLACE ";" "\n" lines "${files}")
  file(WRITE ${out}/${arg_CATALOGUE}.sources "${lines}\n")
  set_property(GLOBAL APPEND PROPERTY KORVEX_CATALOGUES ${arg_CATALOGUE})

  set(ts_files)
  set(qm_files)
  foreach(language IN LISTS KORVEX_LANGUAGES)
    set(ts ${KORVEX_TRANSLATIONS_DIR}/${arg_CATALOGUE}_${language}.ts)
    set(qm ${out}/${arg_CATALOGUE}_${language}.qm)
    add_custom_command(OUTPUT ${qm}
      COMMAND ${KORVEX_LRELEASE} -silent ${ts} -qm ${qm}
      DEPENDS ${ts} VERBATIM)
    list(APPEND ts_files ${ts})
    list(APPEND qm_files ${qm})
  endforeach()
  qt_add_resources(${arg_EMBED} ${arg_CATALOGUE}_translations
    PREFIX /korvex/translations BASE ${out} FILES ${qm_files})

  add_custom_target(korvex_lupdate_${arg_CATALOGUE}
    COMMAND ${KORVEX_LUPDATE} -silent -locations relative -no-obsolete
            @${out}/${arg_CATALOGUE}.sources -ts ${ts_files}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} VERBATIM)
  add_dependencies(korvex_lupdate korvex_lupdate_${arg_CATALOGUE})

  # Every text twice, from the German file's list of texts.
  set(pseudo_ts ${KORVEX_PSEUDO_TRANSLATIONS_DIR}/${arg_CATALOGUE}_pseudo.ts)
  set(pseudo_qm ${KORVEX_PSEUDO_TRANSLATIONS_DIR}/${arg_CATALOGUE}_pseudo.qm)
  add_custom_command(OUTPUT ${pseudo_qm}
    COMMAND korvex-pseudo-translation ${KORVEX_TRANSLATIONS_DIR}/${arg_CATALOGUE}_de.ts
            ${pseudo_ts}
    COMMAND ${KORVEX_LRELEASE} -silent ${pseudo_ts} -qm ${pseudo_qm}
    DEPENDS korvex-pseudo-translation ${KORVEX_TRANSLATIONS_DIR}/${arg_CATALOGUE}_de.ts VERBATIM)
  add_custom_target(korvex_pseudo_${arg_CATALOGUE} DEPENDS ${pseudo_qm})
  add_dependencies(korvex_pseudo_translations korvex_pseudo_${arg_CATALOGUE})
endfunction()

# Qt's own texts in the languages for which Qt ships none: translations/qtbase_<language>.ts,
# written by hand (lupdate does not see Qt's sources), found after Qt's own files.
function(korvex_add_qt_translations)
  cmake_parse_arguments(arg "" "EMBED" "LANGUAGES" ${ARGN})
  set(out ${PROJECT_BINARY_DIR}/translations)
  set(qm_files)
  foreach(language IN LISTS arg_LANGUAGES)
    set(ts ${KORVEX_TRANSLATIONS_DIR}/qtbase_${language}.ts)
    set(qm ${out}/qtbase_${language}.qm)
    add_custom_command(OUTPUT ${qm}
      COMMAND ${KORVEX_LRELEASE} -silent ${ts} -qm ${qm}
      DEPENDS ${ts} VERBATIM)
    list(APPEND qm_files ${qm})
  endforeach()
  qt_add_resources(${arg_EMBED} qtbase_translations
    PREFIX /korvex/translations BASE ${out} FILES ${qm_files})
endfunction()
