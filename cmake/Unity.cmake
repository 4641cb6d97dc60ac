# Unity build (TM_UNITY_BUILD, top-level CMakeLists.txt): the source files of a target are compiled in
# batches of eight, each batch one unit. The files of a batch share one scope, so a name that a file keeps
# to itself (an anonymous namespace, a static function or constant) meets the same name of another file of
# its target: the same signature does not compile, a different one becomes an overload that may be chosen
# silently. A file that keeps such a name is compiled alone, listed here by target; a new clash is either
# renamed or added to this list.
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
  # Libraries: helpers and constants of the same name in files of one library.
  tm_unity_alone(tm_appui clubgegevensform.cpp)                             # Regels
  tm_unity_alone(tm_listkit listprinter.cpp printengine.cpp)                # FirstColumn, px, Portrait*
  tm_unity_alone(tm_members lidtoevoegen.cpp verwijderpersoon.cpp)          # Bericht, Fout
  tm_unity_alone(tm_net mail.cpp)                                           # failure
  tm_unity_alone(tm_pairingengine motor.cpp)                                # Wit, Zwart
  tm_unity_alone(tm_pairingui verbodenforms.cpp)                            # WoordRonde
  tm_unity_alone(tm_participants promotie.cpp teams.cpp teamspelers.cpp)    # Bericht
  tm_unity_alone(tm_participantsui spelerslijstform.cpp teamspelersform.cpp) # HelpPagina, Seizoen
  # A file's "using namespace" of one dialog's codes (Hmnu, Prog ...) meets the next file's codes.
  tm_unity_alone(tm_participantsui promotieform.cpp teamsform.cpp)
  tm_unity_alone(tm_membersui lidgegevensform.cpp)                          # Lidgegevens
  tm_unity_alone(tm_results uitslagensessie.cpp)                            # RndUitsl, Indeling, ...
  tm_unity_alone(tm_seasons jaargegpaginas.cpp)                             # L
  tm_unity_alone(tm_seasonsui competitiedialogen.cpp)                       # Vergrendeld
  tm_unity_alone(tm_shell algemeeninstellingen.cpp)                         # OudeDatabaseAanwezig
  # The function FoutMelding (app/shell/foutmelding.h) hides the struct FoutMelding (platform/db) that
  # clubgegevens.h names.
  tm_unity_alone(tm_shell clubgegevens.cpp)
  tm_unity_alone(tm_standingslistsui ranglijstforms.cpp)                    # Knop
  tm_unity_alone(tm_resgen lists.cpp)                                       # HighestCoordinate
  # Test programs: fixtures and helpers of the same name in files of one program.
  tm_unity_alone(test_participants test_promotie.cpp test_teamspelers.cpp)  # Hmnu, Mnu ...
  tm_unity_alone(test_memberlists test_verwijderpersoon.cpp)                # NietGevonden
  # A file's namespace club::<subsystem>::test hides club::test from the next file's "test::TempDb".
  tm_unity_alone(test_standings test_competitiewaarden.cpp test_standdb.cpp)
  tm_unity_alone(test_standingslists test_tabeldb.cpp)
  # The X11 headers' macros (the keyboard's file) meet the Qt headers of the next file.
  tm_unity_alone(tm_appui toetsenbord.cpp)
  # The benchmarks (make bench, outside the default build) repeat their fixtures' names in every file.
  if(TARGET tm_bench)
    set_target_properties(tm_bench PROPERTIES UNITY_BUILD OFF)
  endif()
endfunction()
