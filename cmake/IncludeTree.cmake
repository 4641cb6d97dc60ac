# The include root of the build: what a module hands the others, and nothing of what is its own.
#
# No target sees src/ as an include folder. Every target sees one tree under the build folder,
# TM_INCLUDE_ROOT, that holds a link to each header (and each `.inc` part) under src/ at the path it has
# there, so `#include "finance/tabellen/boeken.h"` finds it as before. A folder whose CMakeLists.txt names
# headers as its own (tm_own_headers) keeps them out of that tree: they stand, with the headers beside them, in a
# tree of that folder's alone, which only the targets defined in that CMakeLists.txt see, and a file of the same folder finds them
# beside it as ever. So a file of any other target that includes one, by whatever path under src/, does not
# build: the compiler holds a module's inside (the books' pen's database, the data layer's connection, an
# engine's shared arithmetic) to the module. The tree is made again at every configure; a header added or
# removed under src/ makes the build configure again (CONFIGURE_DEPENDS).
#
# A header of the tree that includes a header of its own folder by its bare name finds the link beside its own
# link, so a header handed out cannot hand out a header kept in (it does not build either).
#
#   tm_own_headers(<header>...)   the headers (relative to the calling CMakeLists.txt's folder) that are that
#                                 folder's own
#   tm_make_include_tree()        make the trees and give the targets their own; call it once every target exists

set(TM_INCLUDE_ROOT ${CMAKE_BINARY_DIR}/include/public)
set(_TM_OWN_INCLUDE_ROOT ${CMAKE_BINARY_DIR}/include/own)

function(tm_own_headers)
  foreach(h IN LISTS ARGN)
    if(NOT EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${h})
      message(FATAL_ERROR "tm_own_headers: ${CMAKE_CURRENT_SOURCE_DIR}/${h} does not exist")
    endif()
    set_property(GLOBAL APPEND PROPERTY TM_OWN_HEADERS ${CMAKE_CURRENT_SOURCE_DIR}/${h})
  endforeach()
  set_property(DIRECTORY APPEND PROPERTY TM_OWN_HEADERS ${ARGN})
  set_property(GLOBAL APPEND PROPERTY TM_OWN_HEADER_FOLDERS ${CMAKE_CURRENT_SOURCE_DIR})
endfunction()

function(_tm_link_header from to)
  get_filename_component(folder ${to} DIRECTORY)
  file(MAKE_DIRECTORY ${folder})
  file(CREATE_LINK ${from} ${to} SYMBOLIC)
endfunction()

function(tm_make_include_tree)
  set(src ${CMAKE_SOURCE_DIR}/src)
  file(GLOB_RECURSE headers CONFIGURE_DEPENDS RELATIVE ${src} ${src}/*.h ${src}/*.inc)
  get_property(own GLOBAL PROPERTY TM_OWN_HEADERS)
  file(REMOVE_RECURSE ${CMAKE_BINARY_DIR}/include)
  foreach(h IN LISTS headers)
    if(NOT ${src}/${h} IN_LIST own)
      _tm_link_header(${src}/${h} ${TM_INCLUDE_ROOT}/${h})
    endif()
  endforeach()
  get_property(folders GLOBAL PROPERTY TM_OWN_HEADER_FOLDERS)
  list(REMOVE_DUPLICATES folders)
  foreach(folder IN LISTS folders)
    file(RELATIVE_PATH rel ${src} ${folder})
    string(MAKE_C_IDENTIFIER "${rel}" key)
    set(tree ${_TM_OWN_INCLUDE_ROOT}/${key})
    get_property(mine DIRECTORY ${folder} PROPERTY TM_OWN_HEADERS)
    # Each own header with the headers beside it, which it includes by their bare names.
    set(beside)
    foreach(h IN LISTS mine)
      get_filename_component(dir ${folder}/${h} DIRECTORY)
      file(GLOB near RELATIVE ${src} ${dir}/*.h ${dir}/*.inc)
      list(APPEND beside ${near})
    endforeach()
    list(REMOVE_DUPLICATES beside)
    foreach(h IN LISTS beside)
      _tm_link_header(${src}/${h} ${tree}/${h})
    endforeach()
    get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(t IN LISTS targets)
      get_target_property(type ${t} TYPE)
      if(NOT type STREQUAL "INTERFACE_LIBRARY" AND NOT type STREQUAL "UTILITY")
        target_include_directories(${t} PRIVATE ${tree})
      endif()
    endforeach()
  endforeach()
endfunction()
