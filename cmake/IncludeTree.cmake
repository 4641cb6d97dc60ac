# The include root of the build: what a module hands the others, and nothing of what is its own.
#
# No target sees src/ as an include folder. Every target sees one tree under the build folder,
# TM_INCLUDE_ROOT, that holds a link to each header (and each `.inc` part) under src/ at the path it has
# there, so `#include "finance/tabellen/boeken.h"` finds it as before. Headers a CMakeLists.txt names as own
# (tm_own_headers) stay out of that tree: they stand, with the headers beside them, in a tree of their own, which
# only the targets of their module see (or, without a module named, only the targets of that CMakeLists.txt),
# and a file of the same folder finds them beside it as ever. So a file of any other target that includes one, by
# whatever path under src/, does not build: the compiler holds a module's inside (the books' pen's database, the
# data layer's connection, an engine's internals, a table module's own SQL) to the module. The tree is made again
# at every configure; a header added or removed under src/ makes the build configure again (CONFIGURE_DEPENDS).
#
# A module is a folder under src/ with its parts: the module's folder itself and its tabellen/, engine/, ui/,
# invarianten/ and woorden/ folders (with what lies under them), and the same folders under tests/. A folder of
# another kind below a module's folder is a module of its own (finance/agenda is not part of finance). A test
# program made of the shares of several folders (tm_test_part) is a test target of each module whose tests it
# compiles.
#
# A header of the tree that includes a header of its own folder by its bare name finds the link beside its own
# link, so a header handed out cannot hand out a header kept in (it does not build either).
#
#   tm_own_headers([MODULE <folder under src/>] <header>...)
#                                 the headers (relative to the calling CMakeLists.txt's folder) that are the
#                                 module's own (MODULE members, MODULE competition/results), or, without MODULE,
#                                 that folder's own
#   tm_make_include_tree()        make the trees and give the targets their own; call it once every target exists

set(TM_INCLUDE_ROOT ${CMAKE_BINARY_DIR}/include/public)
set(_TM_OWN_INCLUDE_ROOT ${CMAKE_BINARY_DIR}/include/own)

set(_TM_MODULE_PARTS tabellen engine ui invarianten woorden)

function(tm_own_headers)
  cmake_parse_arguments(PARSE_ARGV 0 arg "" "MODULE" "")
  if(arg_MODULE)
    _tm_in_module(${CMAKE_CURRENT_SOURCE_DIR} ${arg_MODULE} inside)
    if(NOT inside)
      message(FATAL_ERROR "tm_own_headers: ${CMAKE_CURRENT_SOURCE_DIR} is not a folder of the module ${arg_MODULE}")
    endif()
    string(MAKE_C_IDENTIFIER "module_${arg_MODULE}" owner)
    set_property(GLOBAL PROPERTY TM_OWN_MODULE_${owner} ${arg_MODULE})
  else()
    file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    string(MAKE_C_IDENTIFIER "folder_${rel}" owner)
    set_property(GLOBAL PROPERTY TM_OWN_FOLDER_${owner} ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  foreach(h IN LISTS arg_UNPARSED_ARGUMENTS)
    if(NOT EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${h})
      message(FATAL_ERROR "tm_own_headers: ${CMAKE_CURRENT_SOURCE_DIR}/${h} does not exist")
    endif()
    set_property(GLOBAL APPEND PROPERTY TM_OWN_HEADERS ${CMAKE_CURRENT_SOURCE_DIR}/${h})
    set_property(GLOBAL APPEND PROPERTY TM_OWN_HEADERS_${owner} ${CMAKE_CURRENT_SOURCE_DIR}/${h})
  endforeach()
  set_property(GLOBAL APPEND PROPERTY TM_OWN_OWNERS ${owner})
endfunction()

# Whether <folder> (a path) is one of the module <module>'s folders, under src/ or under tests/.
function(_tm_in_module folder module out)
  file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR} ${folder})
  set(inside FALSE)
  foreach(top src tests)
    if(rel STREQUAL "${top}/${module}")
      set(inside TRUE)
    else()
      string(LENGTH "${top}/${module}/" n)
      string(SUBSTRING "${rel}/" 0 ${n} head)
      if(head STREQUAL "${top}/${module}/")
        string(SUBSTRING "${rel}" ${n} -1 rest)
        string(REGEX REPLACE "/.*" "" part "${rest}")
        if(part IN_LIST _TM_MODULE_PARTS)
          set(inside TRUE)
        endif()
      endif()
    endif()
  endforeach()
  set(${out} ${inside} PARENT_SCOPE)
endfunction()

# Every folder of the build with a CMakeLists.txt, from <folder> down.
function(_tm_build_folders folder out)
  set(all ${folder})
  get_property(subs DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
  foreach(sub IN LISTS subs)
    _tm_build_folders(${sub} below)
    list(APPEND all ${below})
  endforeach()
  set(${out} ${all} PARENT_SCOPE)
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
  _tm_build_folders(${CMAKE_SOURCE_DIR} everywhere)
  get_property(owners GLOBAL PROPERTY TM_OWN_OWNERS)
  list(REMOVE_DUPLICATES owners)
  foreach(owner IN LISTS owners)
    set(tree ${_TM_OWN_INCLUDE_ROOT}/${owner})
    get_property(mine GLOBAL PROPERTY TM_OWN_HEADERS_${owner})
    # Each own header with the headers beside it, which it includes by their bare names.
    set(beside)
    foreach(h IN LISTS mine)
      get_filename_component(dir ${h} DIRECTORY)
      file(GLOB near RELATIVE ${src} ${dir}/*.h ${dir}/*.inc)
      list(APPEND beside ${near})
    endforeach()
    list(REMOVE_DUPLICATES beside)
    foreach(h IN LISTS beside)
      _tm_link_header(${src}/${h} ${tree}/${h})
    endforeach()
    # The targets that see the tree: those of the module's folders (or of the one folder that named the
    # headers), and a test program made of shares of several folders (tm_test_part) that compiles a source of
    # the module's tests.
    get_property(module GLOBAL PROPERTY TM_OWN_MODULE_${owner})
    if(NOT module)
      get_property(folder GLOBAL PROPERTY TM_OWN_FOLDER_${owner})
    endif()
    foreach(dir IN LISTS everywhere)
      if(module)
        _tm_in_module(${dir} ${module} inside)
      else()
        string(COMPARE EQUAL "${dir}" "${folder}" inside)
      endif()
      file(RELATIVE_PATH reldir ${CMAKE_SOURCE_DIR} ${dir})
      get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
      foreach(t IN LISTS targets)
        get_target_property(type ${t} TYPE)
        if(type STREQUAL "INTERFACE_LIBRARY" OR type STREQUAL "UTILITY")
          continue()
        endif()
        set(sees ${inside})
        if(module AND NOT sees AND type STREQUAL "EXECUTABLE" AND reldir MATCHES "^tests(/|$)")
          get_target_property(sources ${t} SOURCES)
          foreach(source IN LISTS sources)
            get_filename_component(source ${source} ABSOLUTE BASE_DIR ${dir})
            get_filename_component(sourcedir ${source} DIRECTORY)
            _tm_in_module(${sourcedir} ${module} sees)
            if(sees)
              break()
            endif()
          endforeach()
        endif()
        if(sees)
          target_include_directories(${t} PRIVATE ${tree})
        endif()
      endforeach()
    endforeach()
  endforeach()
endfunction()
