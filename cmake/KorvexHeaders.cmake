# Installs public headers below include/korvex/<prefix>, keeping their folders
# (runtime/core/Korvex.h -> include/korvex/core/Korvex.h with prefix ""). Headers ending in
# _p.h are private and never installed.
function(korvex_install_headers prefix)
  foreach(header IN LISTS ARGN)
    if(NOT header MATCHES "_p\\.h$")
      get_filename_component(sub ${header} DIRECTORY)
      if(prefix)
        set(sub ${prefix}/${sub})
      endif()
      install(FILES ${header} DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/korvex/${sub})
    endif()
  endforeach()
endfunction()
