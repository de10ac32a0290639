# Installs the public headers of a source folder below include/korvex/<folder>.
# Headers ending in _p.h are private and never installed.
function(korvex_install_headers folder)
  foreach(header IN LISTS ARGN)
    if(NOT header MATCHES "_p\\.h$")
      get_filename_component(sub ${header} DIRECTORY)
      install(FILES ${header} DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/korvex/${folder}/${sub})
    endif()
  endforeach()
endfunction()
