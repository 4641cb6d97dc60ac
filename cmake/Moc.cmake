# moc where it is needed, and its output compiled with the code it belongs to.
#
# AUTOMOC is on for the whole build (CMakeLists.txt), but only the dialog libraries declare Q_OBJECT
# classes. For every other target the moc step would only scan its sources and compile an empty file, so
# tm_automoc_where_needed() turns it off for a target none of whose sources, nor the headers beside them,
# declares Q_OBJECT (or Q_GADGET / Q_NAMESPACE).
#
# A source file whose header declares a Q_OBJECT class ends with `#include "moc_<header name>.cpp"`: the
# meta-object code is then compiled in the source's own unit (inside its unity batch, with the layer's
# precompiled header) instead of in a separate unit that parses the widget headers once more. A header
# whose source does not include its moc file still works: AUTOMOC compiles it in the target's own
# mocs_compilation unit.
#
#   tm_automoc_where_needed()   call once every target exists

function(tm_automoc_where_needed)
  _tm_targets_in_tops(".*" targets)
  foreach(t IN LISTS targets)
    get_target_property(type ${t} TYPE)
    if(type STREQUAL "INTERFACE_LIBRARY")
      continue()
    endif()
    get_target_property(automoc ${t} AUTOMOC)
    if(NOT automoc)
      continue()
    endif()
    get_target_property(dir ${t} SOURCE_DIR)
    get_target_property(sources ${t} SOURCES)
    set(needed OFF)
    foreach(s IN LISTS sources)
      if(s MATCHES "\\$<" OR NOT s MATCHES "\\.(cpp|h)$")
        continue()
      endif()
      get_filename_component(file "${s}" ABSOLUTE BASE_DIR "${dir}")
      string(REGEX REPLACE "\\.(cpp|h)$" "" stem "${file}")
      foreach(candidate "${stem}.cpp" "${stem}.h")
        if(EXISTS "${candidate}")
          file(STRINGS "${candidate}" hits REGEX "Q_(OBJECT|GADGET|NAMESPACE)")
          if(hits)
            set(needed ON)
            break()
          endif()
        endif()
      endforeach()
      if(needed)
        break()
      endif()
    endforeach()
    if(NOT needed)
      set_target_properties(${t} PROPERTIES AUTOMOC OFF)
    endif()
  endforeach()
endfunction()
