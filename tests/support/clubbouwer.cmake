# The club builder (clubbouwer.h): a club's season, competitions, members, participants and rounds, the
# federation's teams and matches and the books' rows in a few calls, through the owners' table modules. Headless; the test programs and the benchmarks link it.
add_library(tm_test_club STATIC ${CMAKE_SOURCE_DIR}/tests/support/clubbouwer.cpp)
target_include_directories(tm_test_club PUBLIC ${CMAKE_SOURCE_DIR}/tests/support)
target_link_libraries(tm_test_club PUBLIC tm_database tm_records tm_ledentabellen tm_deelnemertabellen
  tm_indelingtabellen tm_uitslagtabellen tm_bondstabellen tm_financietabellen tm_platform)
