# The program for a web page (included by app/CMakeLists.txt when building with emscripten): the
# fonts the page brings, the link options, and the site made from the program and app/web/.

# Debian's own faces, as the desktop program finds them through fontconfig: the stand-ins for
# Arial, Times New Roman and Arial Narrow. DejaVu Sans (for Verdana) comes with Qt's platform
# plugin.
set(font_files
  /usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf
  /usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf
  /usr/share/fonts/truetype/liberation2/LiberationSans-Italic.ttf
  /usr/share/fonts/truetype/liberation2/LiberationSans-BoldItalic.ttf
  /usr/share/fonts/truetype/liberation2/LiberationSerif-Regular.ttf
  /usr/share/fonts/truetype/liberation2/LiberationSerif-Bold.ttf
  /usr/share/fonts/truetype/liberation2/LiberationSerif-Italic.ttf
  /usr/share/fonts/truetype/liberation2/LiberationSerif-BoldItalic.ttf
  /usr/share/fonts/truetype/liberation/LiberationSansNarrow-Regular.ttf
)
foreach(file IN LISTS font_files)
  get_filename_component(name ${file} NAME)
  set_source_files_properties(${file} PROPERTIES QT_RESOURCE_ALIAS ${name})
endforeach()
qt_add_resources(kalandra-amorine "page_fonts" PREFIX "/fonts" FILES ${font_files})

# Dialogs, messages and menus never wait in a loop of their own in a page (the window's services
# say so), so no asyncify: emscripten 3.1.6 cannot resume a loop suspended under an input event.
# The history is kept in the browser's storage for the site (IndexedDB), which page.js mounts; it
# reaches the file system and the start-up hooks through what is exported here. Qt's own
# finishing step (qt_add_executable) would add the first two exports and the memory size.
target_link_options(kalandra-amorine PRIVATE
  -Os
  -lidbfs.js
  "SHELL:-s INITIAL_MEMORY=50MB"
  "SHELL:-s EXPORTED_RUNTIME_METHODS=UTF16ToString,stringToUTF16,UTF8ToString,FS,IDBFS,ENV,addRunDependency,removeRunDependency")
