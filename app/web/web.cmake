# The program for a web page (included by app/CMakeLists.txt when building with emscripten): the
# fonts the page brings, the link options, and the site made from the program and app/web/.

# Debian's own faces, as the desktop program finds them through fontconfig: the stand-ins for
# Arial, Times New Roman and Arial Narrow, cut down to the characters the program shows and
# renamed "Amorine ..." (subset_fonts.py), which takes a tenth of their size off the page. DejaVu
# Sans (for Verdana) comes with Qt's platform plugin.
find_program(AMORINE_FONT_PYTHON NAMES python3 PATHS /usr/bin NO_DEFAULT_PATH REQUIRED)
set(font_sources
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
set(font_dir ${CMAKE_CURRENT_BINARY_DIR}/fonts)
set(font_files)
foreach(file IN LISTS font_sources)
  get_filename_component(name ${file} NAME)
  list(APPEND font_files ${font_dir}/${name})
endforeach()
add_custom_command(
  OUTPUT ${font_files}
  COMMAND ${AMORINE_FONT_PYTHON} ${CMAKE_CURRENT_SOURCE_DIR}/web/subset_fonts.py ${font_dir}
          ${font_sources}
  DEPENDS web/subset_fonts.py ${font_sources}
  COMMENT "Cutting the page's fonts down to the program's characters")
qt_add_resources(kalandra-amorine "page_fonts" PREFIX "/fonts" BASE ${font_dir} FILES ${font_files})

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
