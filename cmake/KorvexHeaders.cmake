# The installed headers. Each library publishes a few of its headers under one folder of its
# own below include/Korvex (korvexcore: KorvexCore/, ...), flat, plus forwarding headers named
# after the classes they declare (#include <KorvexCore/TKorvex>), as KDE Frameworks do. The
# sources keep their own folders and include paths; the published copies are rewritten so that
# they include each other, and the export headers, only through the published paths. Everything
# else (headers ending in _p.h, the dialogs, the row views, the helpers) stays inside.
#
# The copies are made at configure time into ${PROJECT_BINARY_DIR}/public, which is also what
# a project that adds Korvex as a subdirectory sees (Korvex_INCLUDE_DIR).

# korvex_publish_headers(<library> <folder> <header>...): the headers, relative to the current
# source directory (which is also how the sources include them), go to include/Korvex/<folder>.
function(korvex_publish_headers library folder)
  foreach(header IN LISTS ARGN)
    if(header MATCHES "_p\\.h$")
      message(FATAL_ERROR "${header} is private and cannot be published")
    endif()
    set_property(GLOBAL APPEND PROPERTY KORVEX_PUBLISHED
                 "${library}|${folder}|${header}|${CMAKE_CURRENT_SOURCE_DIR}/${header}")
  endforeach()
  set_property(GLOBAL APPEND PROPERTY KORVEX_PUBLIC_FOLDERS "${library}|${folder}")
endfunction()

# Writes the published copies and the forwarding headers and installs them. Call once, after
# every library published its headers.
function(korvex_generate_public_headers)
  set(root ${PROJECT_BINARY_DIR}/public)
  get_property(published GLOBAL PROPERTY KORVEX_PUBLISHED)
  get_property(folders GLOBAL PROPERTY KORVEX_PUBLIC_FOLDERS)
  list(REMOVE_DUPLICATES folders)

  # What a source include names -> what the published copy includes instead. The export
  # headers go beside their library's headers.
  set(keys "")
  set(targets "")
  set(written "")
  foreach(entry IN LISTS folders)
    string(REPLACE "|" ";" parts "${entry}")
    list(GET parts 0 library)
    list(GET parts 1 folder)
    list(APPEND keys "${library}_export.h")
    list(APPEND targets "${folder}/${library}_export.h")
    file(MAKE_DIRECTORY ${root}/${folder})
    file(COPY_FILE ${PROJECT_BINARY_DIR}/include/${library}_export.h
         ${root}/${folder}/${library}_export.h ONLY_IF_DIFFERENT)
    list(APPEND written ${root}/${folder}/${library}_export.h)
  endforeach()
  foreach(entry IN LISTS published)
    string(REPLACE "|" ";" parts "${entry}")
    list(GET parts 1 folder)
    list(GET parts 2 header)
    get_filename_component(base ${header} NAME)
    list(APPEND keys "${header}")
    list(APPEND targets "${folder}/${base}")
  endforeach()

  set(core_headers "")

  foreach(entry IN LISTS published)
    string(REPLACE "|" ";" parts "${entry}")
    list(GET parts 0 library)
    list(GET parts 1 folder)
    list(GET parts 2 header)
    list(GET parts 3 source)
    get_filename_component(base ${header} NAME)
    get_filename_component(stem ${header} NAME_WE)
    set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source})
    file(READ ${source} text)

    # Every include of our own becomes the published path; one of an unpublished header
    # would leave the installed header unusable.
    string(REGEX MATCHALL "#include \"[^\"]+\"" includes "${text}")
    foreach(line IN LISTS includes)
      string(REGEX REPLACE "#include \"([^\"]+)\"" "\\1" included "${line}")
      list(FIND keys "${included}" at)
      if(at EQUAL -1)
        message(FATAL_ERROR "${source} is published but includes \"${included}\", which is not")
      endif()
      list(GET targets ${at} replacement)
      string(REPLACE "${line}" "#include <${replacement}>" text "${text}")
    endforeach()
    set(copy ${root}/${folder}/${base})
    file(WRITE ${copy}.new "${text}")
    file(COPY_FILE ${copy}.new ${copy} ONLY_IF_DIFFERENT)
    file(REMOVE ${copy}.new)
    list(APPEND written ${copy})
    if(library STREQUAL "korvexcore")
      list(APPEND core_headers ${copy})
    endif()

    # The forwarding headers: the header's own name and each class declared at namespace
    # level (a line that starts with class or struct and is no forward declaration).
    set(names ${stem})
    string(REGEX MATCHALL "\n(class|struct) +(KORVEX[A-Z]+_EXPORT +)?[A-Za-z_][A-Za-z0-9_]*[^;\n]*\n"
           declarations "\n${text}")
    foreach(declaration IN LISTS declarations)
      string(REGEX REPLACE "^\n(class|struct) +(KORVEX[A-Z]+_EXPORT +)?([A-Za-z_][A-Za-z0-9_]*).*"
             "\\3" name "${declaration}")
      list(APPEND names ${name})
    endforeach()
    # ... and the exception classes declared with KORVEX_DECLARE_EXCEPTION.
    string(REGEX MATCHALL "\nKORVEX_DECLARE_EXCEPTION\\([A-Za-z0-9_]+" declarations "\n${text}")
    foreach(declaration IN LISTS declarations)
      string(REGEX REPLACE ".*\\(" "" name "${declaration}")
      list(APPEND names ${name})
    endforeach()
    list(REMOVE_DUPLICATES names)
    foreach(name IN LISTS names)
      set(forward ${root}/${folder}/${name})
      get_property(owner GLOBAL PROPERTY KORVEX_FORWARD_${folder}_${name})
      if(owner AND NOT owner STREQUAL base)
        message(FATAL_ERROR "${folder}/${name} would forward to both ${owner} and ${base}")
      endif()
      set_property(GLOBAL PROPERTY KORVEX_FORWARD_${folder}_${name} ${base})
      file(WRITE ${forward}.new "#include \"${base}\"\n")
      file(COPY_FILE ${forward}.new ${forward} ONLY_IF_DIFFERENT)
      file(REMOVE ${forward}.new)
      list(APPEND written ${forward})
    endforeach()
  endforeach()

  # Copies of headers no longer published must not linger in the build tree's include path.
  file(GLOB_RECURSE present ${root}/*)
  foreach(file IN LISTS present)
    if(NOT file IN_LIST written)
      file(REMOVE ${file})
    endif()
  endforeach()

  foreach(file IN LISTS written)
    file(RELATIVE_PATH relative ${root} ${file})
    get_filename_component(sub ${relative} DIRECTORY)
    install(FILES ${file} DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/Korvex/${sub})
  endforeach()
  set_property(GLOBAL PROPERTY KORVEX_CORE_HEADERS ${core_headers})
  set(Korvex_INCLUDE_DIR ${root} CACHE INTERNAL "The root of Korvex's published headers")
endfunction()
