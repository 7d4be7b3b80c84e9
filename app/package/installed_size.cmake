# Run by cpack once the .deb is made. CPack counts each folder of the package at the size that
# the build tree's file system gives it (4 KiB on ext4, less on tmpfs), so that Installed-Size,
# and with it the package's bytes, depended on where the package was built. The package is packed
# again with dpkg-deb, its Installed-Size counted the way dpkg-gencontrol counts it, from what the
# package holds: each file's size in KiB, rounded up, and 1 for every folder and link.
# dpkg-deb stamps what it packs with SOURCE_DATE_EPOCH at the latest, which cpack_options.cmake
# sets, so the package stays reproducible.
foreach(deb IN LISTS CPACK_PACKAGE_FILES)
  if(NOT deb MATCHES "\\.deb$")
    continue()
  endif()
  set(tree "${deb}.tree")
  file(REMOVE_RECURSE "${tree}")
  execute_process(COMMAND dpkg-deb --raw-extract "${deb}" "${tree}" COMMAND_ERROR_IS_FATAL ANY)

  set(size 1) # the package's top folder
  file(GLOB_RECURSE entries LIST_DIRECTORIES true RELATIVE "${tree}" "${tree}/*")
  foreach(entry IN LISTS entries)
    if(entry MATCHES "^DEBIAN(/|$)")
      continue()
    elseif(IS_SYMLINK "${tree}/${entry}" OR IS_DIRECTORY "${tree}/${entry}")
      math(EXPR size "${size} + 1")
    else()
      file(SIZE "${tree}/${entry}" bytes)
      math(EXPR size "${size} + (${bytes} + 1023) / 1024")
    endif()
  endforeach()

  file(READ "${tree}/DEBIAN/control" control)
  string(REGEX REPLACE "\nInstalled-Size: [0-9]+\n" "\nInstalled-Size: ${size}\n" control
                       "${control}")
  file(WRITE "${tree}/DEBIAN/control" "${control}")
  execute_process(COMMAND dpkg-deb --root-owner-group -Zgzip --build "${tree}" "${deb}"
                  OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
  file(REMOVE_RECURSE "${tree}")
endforeach()
