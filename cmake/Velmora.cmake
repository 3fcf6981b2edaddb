# velmora_library(<name> <folder> [RECURSE] <deps...>): a static library of
# every .cpp/.h in <folder> (and below it with RECURSE). Its headers are
# included as "<last folder name>/File.h" by itself and by what links it, and
# by nothing else: each library gets an include folder of its own holding a
# link to its folder, so an include that crosses the layers fails the build.
function(velmora_library name folder)
  set(deps ${ARGN})
  set(glob GLOB)
  if(deps AND "${ARGV2}" STREQUAL "RECURSE")
    list(REMOVE_AT deps 0)
    set(glob GLOB_RECURSE)
  endif()
  file(${glob} sources CONFIGURE_DEPENDS
       ${CMAKE_SOURCE_DIR}/${folder}/*.cpp ${CMAKE_SOURCE_DIR}/${folder}/*.h)
  if(NOT sources)
    set(sources ${CMAKE_SOURCE_DIR}/cmake/empty.cpp)
  endif()
  add_library(${name} STATIC ${sources})
  get_filename_component(prefix ${folder} NAME)
  set(root ${CMAKE_BINARY_DIR}/include/${name})
  file(MAKE_DIRECTORY ${root})
  if(NOT EXISTS ${root}/${prefix})
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${folder} ${root}/${prefix} SYMBOLIC)
  endif()
  target_include_directories(${name} PUBLIC ${root})
  target_link_libraries(${name} PUBLIC ${deps})
  target_compile_options(${name} PRIVATE -Wall -Wextra)
  # The Qt headers nearly every file includes, compiled once for the whole
  # build: a precompiled header weighs some 170 MB, too much to repeat for
  # every library.
  if(folder MATCHES "^(platform/(runtime|db|server)|tools/)")
    target_precompile_headers(${name} REUSE_FROM velmora_pch_core)
  else()
    target_precompile_headers(${name} REUSE_FROM velmora_pch_widgets)
  endif()
endfunction()

set(VELMORA_CORE_HEADERS <QString> <QStringList> <QVariant> <QDateTime> <QHash> <QList> <memory> <functional>)
set(VELMORA_WIDGET_HEADERS <QWidget> <QDialog> <QLabel> <QLineEdit> <QPushButton> <QLayout>)

# The two precompiled headers the libraries share; each provider is compiled
# with the libraries' own options, so the header stays valid for them.
function(velmora_pch_provider name)
  add_library(${name} STATIC ${CMAKE_SOURCE_DIR}/cmake/empty.cpp)
  target_link_libraries(${name} PRIVATE ${ARGN})
  target_compile_options(${name} PRIVATE -Wall -Wextra)
endfunction()

# The embedded server's schema, seed and procedure files, compiled in as
# resources under :/server/<Db>/...
function(velmora_server_resources target)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}/platform
       ${CMAKE_SOURCE_DIR}/platform/server/*.sql)
  set(qrc ${CMAKE_BINARY_DIR}/server_sql.qrc)
  set(body "<RCC><qresource prefix=\"/\">\n")
  foreach(f ${files})
    string(APPEND body "  <file alias=\"${f}\">${CMAKE_SOURCE_DIR}/platform/${f}</file>\n")
  endforeach()
  string(APPEND body "</qresource></RCC>\n")
  file(CONFIGURE OUTPUT ${qrc} CONTENT "${body}")
  target_sources(${target} PRIVATE ${qrc})
endfunction()

# Report files lie next to the executable (the application folder), copied
# again whenever one of them changes; one copy per output folder, so that
# parallel builds do not copy over each other.
function(velmora_copy_reportfiles target)
  file(MAKE_DIRECTORY ${CMAKE_SOURCE_DIR}/reportfiles)
  string(MAKE_C_IDENTIFIER "reportfiles_${CMAKE_CURRENT_BINARY_DIR}" copier)
  if(NOT TARGET ${copier})
    file(GLOB files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/reportfiles/*)
    set(stamp ${CMAKE_CURRENT_BINARY_DIR}/reportfiles.stamp)
    add_custom_command(OUTPUT ${stamp}
      COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_SOURCE_DIR}/reportfiles $<TARGET_FILE_DIR:${target}>
      COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
      DEPENDS ${files}
      VERBATIM)
    add_custom_target(${copier} ALL DEPENDS ${stamp})
  endif()
  add_dependencies(${target} ${copier})
endfunction()
