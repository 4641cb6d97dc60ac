# Precompiled headers, one per layer. Half of the time of a unit went into parsing the same Qt, standard
# and GoogleTest headers again; each layer now parses them once, in a small host library of its own, and
# every target of the layer reuses that header (REUSE_FROM). A precompiled header is only valid for units
# compiled with the same options as its host, so the hosts follow the build's option sets:
#
#   core      the libraries without Qt Gui (Qt Core)
#   gui       the libraries that draw without widgets (Qt Gui as well)
#   widgets   the dialog libraries, the main window and the programs (Qt Widgets as well)
#   test      the test programs and their helpers without widgets (GoogleTest; tests/ compiles at -Og)
#   testui    the test programs that show widgets
#
# A layer's header holds only what every target of the layer may include: the core header has no widget,
# so a core library still cannot reach Qt Widgets. Which layer a target belongs to follows from where it is
# defined (src/ or tests/) and from what it links. Targets without GoogleTest under tests/ (the child
# programs the tests start, the test servers) and the tools keep their plain build.
#
#   tm_precompiled_host(<layer> LIBS <libs>... HEADERS <headers>...)
#       define the host of a layer, in the folder whose compile options the layer has (the library layers'
#       hosts at the top, outside src/, so that the layer rule does not take them for core libraries)
#   tm_precompile_headers()
#       give every target its layer's header; call it once every target exists
#
# TM_PRECOMPILED_HEADERS=OFF builds without them (the sources include what they use either way).

option(TM_PRECOMPILED_HEADERS "Precompile the common Qt, standard and GoogleTest headers per layer" ON)

# What most units of a layer include, directly or through our own headers.
set(TM_PCH_CORE
  <algorithm> <array> <cmath> <functional> <map> <memory> <optional> <set> <string> <unordered_map>
  <utility> <vector>
  <QByteArray> <QDate> <QDateTime> <QDir> <QFile> <QFileInfo> <QHash> <QList> <QLocale> <QMap> <QObject>
  <QString> <QStringList> <QVariant>)
set(TM_PCH_GUI ${TM_PCH_CORE} <QColor> <QFont> <QImage> <QPainter> <QTransform>)
set(TM_PCH_WIDGETS ${TM_PCH_GUI}
  <QApplication> <QCheckBox> <QComboBox> <QDialog> <QGroupBox> <QHBoxLayout> <QHeaderView> <QKeyEvent>
  <QLabel> <QLineEdit> <QListWidget> <QPushButton> <QTabWidget> <QTreeWidget> <QVBoxLayout> <QWidget>)
set(TM_PCH_TEST ${TM_PCH_CORE} <QProcess> <QTemporaryDir> <gtest/gtest.h>)
set(TM_PCH_TESTUI ${TM_PCH_WIDGETS} <QProcess> <QTemporaryDir> <gtest/gtest.h>)

function(tm_precompiled_host layer)
  if(NOT TM_PRECOMPILED_HEADERS)
    return()
  endif()
  cmake_parse_arguments(P "" "" "LIBS;HEADERS" ${ARGN})
  set(source ${CMAKE_CURRENT_BINARY_DIR}/tm_pch_${layer}.cpp)
  if(NOT EXISTS ${source})
    file(WRITE ${source} "// The host of the ${layer} layer's precompiled header; it compiles nothing itself.\n")
  endif()
  add_library(tm_pch_${layer} OBJECT ${source})
  set_target_properties(tm_pch_${layer} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
  target_link_libraries(tm_pch_${layer} PRIVATE ${P_LIBS})
  target_precompile_headers(tm_pch_${layer} PRIVATE ${P_HEADERS})
  set_property(GLOBAL APPEND PROPERTY TM_PCH_HOSTS tm_pch_${layer})
  set_property(GLOBAL PROPERTY TM_PCH_LIBS_${layer} ${P_LIBS})
endfunction()

function(tm_precompile_headers)
  if(NOT TM_PRECOMPILED_HEADERS)
    return()
  endif()
  get_property(hosts GLOBAL PROPERTY TM_PCH_HOSTS)
  _tm_targets_in_tops("src|tests" targets)
  foreach(t IN LISTS targets)
    get_target_property(type ${t} TYPE)
    if(t IN_LIST hosts OR type STREQUAL "INTERFACE_LIBRARY")
      continue()
    endif()
    _tm_link_closure(${t} closure)
    set(widgets OFF)
    if("Qt6::Widgets" IN_LIST closure)
      set(widgets ON)
    endif()
    get_target_property(dir ${t} SOURCE_DIR)
    file(RELATIVE_PATH rel "${CMAKE_SOURCE_DIR}" "${dir}")
    if(rel MATCHES "^tests(/|$)")
      if(NOT "GTest::gtest" IN_LIST closure AND NOT "GTest::GTest" IN_LIST closure)
        continue()
      endif()
      set(layer test)
      if(widgets)
        set(layer testui)
      endif()
    elseif(widgets)
      set(layer widgets)
    elseif("Qt6::Gui" IN_LIST closure)
      set(layer gui)
    else()
      set(layer core)
    endif()
    # The header is valid only where the host's Qt modules are defined too (QT_GUI_LIB ...): a target
    # that links less (the test programs' mains) keeps its plain build.
    if(NOT TARGET tm_pch_${layer})
      continue()
    endif()
    get_property(needed GLOBAL PROPERTY TM_PCH_LIBS_${layer})
    set(complete ON)
    foreach(lib IN LISTS needed)
      if(NOT lib IN_LIST closure)
        set(complete OFF)
      endif()
    endforeach()
    if(complete)
      target_precompile_headers(${t} REUSE_FROM tm_pch_${layer})
      # The file moc's output is gathered in is mostly empty; loading the header would cost more than it saves.
      get_target_property(automoc ${t} AUTOMOC)
      if(automoc)
        get_target_property(bin ${t} BINARY_DIR)
        set_source_files_properties(${bin}/${t}_autogen/mocs_compilation.cpp TARGET_DIRECTORY ${t}
          PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
      endif()
    endif()
  endforeach()
endfunction()
