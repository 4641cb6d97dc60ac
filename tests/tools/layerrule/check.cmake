# The layer-rule check on a small build: it lets libraries that keep to the rule pass, names every
# core library that reaches Qt Widgets, with the way it does, and every include of a header of a
# library the including target does not build on (in a source or in a part of one kept in a file of
# its own, `.inc`; quoted or in angle brackets), and every engine that reaches more than Qt Core.
#   cmake -DLAYER_RULE=<LayerRule.cmake> -DWORK=<scratch folder> -DGENERATOR=<generator> -P check.cmake
set(project ${CMAKE_CURRENT_LIST_DIR}/project)
file(REMOVE_RECURSE ${WORK})

function(configure faults out_result out_text)
  file(REMOVE_RECURSE ${WORK})
  set(include_faults OFF)
  set(engine_faults OFF)
  if(ARGC GREATER 3)
    set(include_faults ${ARGV3})
  endif()
  if(ARGC GREATER 4)
    set(engine_faults ${ARGV4})
  endif()
  execute_process(
    COMMAND ${CMAKE_COMMAND} -S ${project} -B ${WORK} -G ${GENERATOR}
            -DLAYER_RULE=${LAYER_RULE} -DWITH_FAULTS=${faults} -DWITH_INCLUDE_FAULTS=${include_faults}
            -DWITH_ENGINE_FAULTS=${engine_faults}
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
  set(${out_result} ${result} PARENT_SCOPE)
  set(${out_text} "${output}${errors}" PARENT_SCOPE)
endfunction()

configure(OFF result text)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "A build within the rule was refused:\n${text}")
endif()
if(NOT text MATCHES "core libraries: good_base good_core good_engine good_headless\n")
  message(FATAL_ERROR "The core libraries are not the ones expected:\n${text}")
endif()
if(NOT text MATCHES "Engine rule holds for: good_engine\n")
  message(FATAL_ERROR "The engines are not the ones expected:\n${text}")
endif()

configure(ON result text)
if(result EQUAL 0)
  message(FATAL_ERROR "A build that breaks the rule was accepted:\n${text}")
endif()
string(REPLACE "${project}/" "" text "${text}")
string(REGEX MATCHALL "\n *[a-z_]+ (links|includes) [^\n]*" found "${text}")
list(TRANSFORM found STRIP)
set(expected
  "bad_alias links Qt Widgets: bad_alias -> Qt6::Widgets"
  "bad_genex links Qt Widgets: bad_genex -> Qt6::Widgets"
  "bad_headless links Qt Widgets: bad_headless -> bad_dialogs -> Qt6::Widgets"
  "bad_include includes a widget header: src/bad/widgets.h: #  include <QtWidgets/QWidget>"
  "bad_include_angle includes a widget header: src/bad/widgets.h: #  include <QtWidgets/QWidget>"
  "bad_printsupport links Qt Widgets: bad_printsupport -> Qt6::PrintSupport"
  "bad_private links Qt Widgets: bad_private -> bad_dialogs -> Qt6::Widgets")
if(NOT found STREQUAL expected)
  list(JOIN expected "\n" e)
  list(JOIN found "\n" f)
  message(FATAL_ERROR "Expected the faults\n${e}\nbut the check reported\n${f}\n\nwhole output:\n${text}")
endif()

configure(OFF result text ON)
if(result EQUAL 0)
  message(FATAL_ERROR "A build whose includes reach up was accepted:\n${text}")
endif()
string(REGEX MATCHALL "\n *(src|tests)/[^\n]* includes [^\n]*" found "${text}")
list(TRANSFORM found STRIP)
set(expected
  "src/layers/low/low.cpp (low) includes layers/high/high.h of high, which low does not build on"
  "src/layers/low/hoek.cpp (low) includes layers/high/high.h of high, which low does not build on"
  "src/layers/ui/form.cpp (layers_ui) includes layers/high/high.h of high, which layers_ui does not build on"
  "src/layers/ui/formrijen.inc (layers_ui) includes layers/high/high.h of high, which layers_ui does not build on"
  "tests/prog/test_zonderhulp.cpp (test_zonderhulp) includes hulp.h of test_hulp, which test_zonderhulp does not build on")
if(NOT found STREQUAL expected)
  list(JOIN expected "\n" e)
  list(JOIN found "\n" f)
  message(FATAL_ERROR "Expected the includes\n${e}\nbut the check reported\n${f}\n\nwhole output:\n${text}")
endif()

configure(OFF result text OFF ON)
if(result EQUAL 0)
  message(FATAL_ERROR "An engine that reaches more than Qt Core was accepted:\n${text}")
endif()
string(REPLACE "${project}/" "" text "${text}")
string(REGEX MATCHALL "\n *[a-z_]+ (links|includes) more than Qt Core[^\n]*" found "${text}")
list(TRANSFORM found STRIP)
set(expected
  "bad_engine_sql links more than Qt Core: bad_engine_sql -> bad_datalayer -> Qt6::Sql"
  "bad_engine_gui links more than Qt Core: bad_engine_gui -> good_base -> Qt6::Gui"
  "bad_engine_include includes more than Qt Core: src/engines/engine.cpp: #include <QtSql/QSqlQuery>")
if(NOT found STREQUAL expected)
  list(JOIN expected "\n" e)
  list(JOIN found "\n" f)
  message(FATAL_ERROR "Expected the engine faults\n${e}\nbut the check reported\n${f}\n\nwhole output:\n${text}")
endif()
