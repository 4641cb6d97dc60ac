# A module's own headers stand behind include paths its own targets alone see (cmake/IncludeTree.cmake): each
# planted file here is preprocessed with the include folders of a real target of the build, as the compiler would
# see it there. The file of another module that includes a module's own header must fail on that header, not being
# found; the same header from its own target, and a header the module hands out from the other target, must read.
# Only the preprocessor runs, so the test costs no compile.
#   cmake -DCXX=<compiler> -DPLANTS=<this folder> -DCASES=<case>|... -P check.cmake
# A case is "<plant>,<target's include folders joined by !>,<own|public|refused>".
string(REPLACE "|" ";" cases "${CASES}")
set(failures "")
foreach(c IN LISTS cases)
  string(REPLACE "," ";" parts "${c}")
  list(GET parts 0 plant)
  list(GET parts 1 folders)
  list(GET parts 2 expected)
  string(REPLACE "!" ";" folders "${folders}")
  set(flags)
  foreach(f IN LISTS folders)
    if(f)
      list(APPEND flags -I${f})
    endif()
  endforeach()
  execute_process(COMMAND ${CXX} -std=c++20 -fPIC -E ${flags} ${PLANTS}/${plant} -o /dev/null
                  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
  file(STRINGS ${PLANTS}/${plant} line REGEX "^#include")
  string(REGEX REPLACE "^#include \"([^\"]+)\".*" "\\1" header "${line}")
  get_filename_component(name ${header} NAME)
  if(expected STREQUAL "refused")
    if(result EQUAL 0)
      string(APPEND failures "${plant}: ${header} was found from a target of another module\n")
    elseif(NOT err MATCHES "${name}: No such file or directory|'${header}' file not found")
      string(APPEND failures "${plant}: failed otherwise than on ${header} not found:\n${err}\n")
    endif()
  elseif(NOT result EQUAL 0)
    string(APPEND failures "${plant}: ${header} does not read from a target that may include it:\n${err}\n")
  endif()
endforeach()
if(failures)
  message(FATAL_ERROR "${failures}")
endif()
