# velmora_library(<name> <folder> <deps...>): a static library of every
# .cpp/.h directly in <folder>.
function(velmora_library name folder)
  file(GLOB sources CONFIGURE_DEPENDS
       ${CMAKE_SOURCE_DIR}/${folder}/*.cpp ${CMAKE_SOURCE_DIR}/${folder}/*.h)
  if(NOT sources)
    set(sources ${CMAKE_SOURCE_DIR}/cmake/empty.cpp)
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/platform)
  target_link_libraries(${name} PUBLIC ${ARGN})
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
