# Unity build (TM_UNITY_BUILD, top-level CMakeLists.txt): the source files of a target are compiled in
# batches of eight, each batch one unit. The files of a batch share one scope, so a name that a file keeps
# to itself (an anonymous namespace, a static function or constant) meets the same name of another file of
# its target: the same signature does not compile, a different one becomes an overload that may be chosen
# silently. A file-wide "using namespace" (also one inside an anonymous namespace, which every later file of
# the batch reopens) reaches the files after it, so one dialog's codes (Hmnu, Prog ...) meet the next
# file's codes. Such names are kept apart: a private helper gets a name with its file's own word
# (LidToevoegenBericht, not Bericht) or lives in a named namespace of its file, and a dialog's codes are
# qualified (teams::Hmnu) instead of brought in whole. A new clash is renamed so; only a file whose clash
# cannot be contained (a system header's macros) is compiled alone, listed here by target.
#
#   tm_unity_alone(<target> <file name>...)   the files (by name, as the target lists them) compiled alone
#   tm_unity_exceptions()                     call once every target exists

function(tm_unity_alone target)
  get_target_property(sources ${target} SOURCES)
  get_target_property(dir ${target} SOURCE_DIR)
  foreach(name IN LISTS ARGN)
    set(found OFF)
    foreach(source IN LISTS sources)
      get_filename_component(file ${source} NAME)
      if(file STREQUAL name)
        if(NOT IS_ABSOLUTE ${source})
          set(source ${dir}/${source})
        endif()
        set_source_files_properties(${source} TARGET_DIRECTORY ${target} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
        set(found ON)
      endif()
    endforeach()
    if(NOT found)
      message(FATAL_ERROR "tm_unity_alone: ${target} has no source ${name}")
    endif()
  endforeach()
endfunction()

function(tm_unity_exceptions)
  if(NOT TM_UNITY_BUILD)
    return()
  endif()
  # The X11 headers' macros (the keyboard's file: None, Bool, Status, KeyPress and some four hundred more,
  # with global types such as Window and Font) meet the Qt headers and the code of the next file.
  tm_unity_alone(tm_appui toetsenbord.cpp sluitknop.cpp)
  # The benchmarks (make bench, outside the default build) repeat their fixtures' names in every file.
  if(TARGET tm_bench)
    set_target_properties(tm_bench PROPERTIES UNITY_BUILD OFF)
  endif()
endfunction()
