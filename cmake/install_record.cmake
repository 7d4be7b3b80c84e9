# Run twice by `cmake --install`, around the program's files (cpack stages its install with
# DESTDIR, and so does any other packager: then nothing is recorded). Before the files go in it
# notes which of their folders do not exist yet; afterwards it writes the record that
# scripts/uninstall reads: every file installed and every folder the install made, so that the
# removal takes those away and leaves folders that were there before (/usr/local/share ...).
# The prefix itself counts when the install makes it (~/.local on a new account); folders above
# it do not, as the removal keeps to the prefix.
# An install over an earlier one keeps what the earlier one made.
# Set by the caller: amorine_record_step (before or after), amorine_install_folders (the install's
# folders, relative to the prefix) and amorine_record (the record's path, relative to the prefix).
if(NOT "$ENV{DESTDIR}" STREQUAL "")
  return()
endif()
get_filename_component(amorine_prefix "${CMAKE_INSTALL_PREFIX}" ABSOLUTE)
get_filename_component(amorine_record_dir "${amorine_record}" DIRECTORY)

if(amorine_record_step STREQUAL "before")
  set(amorine_made_folders)
  foreach(folder IN LISTS amorine_install_folders amorine_record_dir)
    set(path "${amorine_prefix}/${folder}")
    while(NOT EXISTS "${path}")
      list(APPEND amorine_made_folders "${path}")
      if(path STREQUAL amorine_prefix)
        break()
      endif()
      get_filename_component(path "${path}" DIRECTORY)
    endwhile()
  endforeach()
  return()
endif()

set(record "${amorine_prefix}/${amorine_record}")
set(files ${CMAKE_INSTALL_MANIFEST_FILES} "${record}")
set(folders ${amorine_made_folders})
if(EXISTS "${record}")
  file(STRINGS "${record}" earlier)
  foreach(line IN LISTS earlier)
    if(line MATCHES "^file (.+)$")
      list(APPEND files "${CMAKE_MATCH_1}")
    elseif(line MATCHES "^folder (.+)$")
      list(APPEND folders "${CMAKE_MATCH_1}")
    endif()
  endforeach()
endif()
list(REMOVE_DUPLICATES files)
list(REMOVE_DUPLICATES folders)
list(SORT files)
list(SORT folders)
set(text "# Written by cmake --install; read by scripts/uninstall.\nprefix ${amorine_prefix}\n")
foreach(file IN LISTS files)
  string(APPEND text "file ${file}\n")
endforeach()
foreach(folder IN LISTS folders)
  string(APPEND text "folder ${folder}\n")
endforeach()
file(MAKE_DIRECTORY "${amorine_prefix}/${amorine_record_dir}")
file(WRITE "${record}" "${text}")
