# The club of many seasons (tienjarig.h), the floor that writes exactly the rows a job changed (cvloer.h) and
# what the benchmarks of a club's history share (clubhulp.h). The benchmarks link it, and the test that holds
# the floors to the jobs' own changed rows.
if(NOT TARGET tm_test_club)
  include(${CMAKE_SOURCE_DIR}/tests/support/clubbouwer.cmake)
endif()
add_library(tm_bench_club STATIC
  ${CMAKE_SOURCE_DIR}/bench/cvloer.cpp
  ${CMAKE_SOURCE_DIR}/bench/clubhulp.cpp
  ${CMAKE_SOURCE_DIR}/bench/tienjarig.cpp)
target_include_directories(tm_bench_club PUBLIC ${CMAKE_SOURCE_DIR}/bench ${CMAKE_SOURCE_DIR}/tests/support)
target_link_libraries(tm_bench_club PUBLIC tm_test_club tm_shell tm_seasons tm_members tm_finance tm_kontributie
  tm_financieeluitwisseling tm_ledenuitwisseling tm_standings tm_standingsui tm_standingslists tm_listkit tm_results tm_financeui
  SQLite::SQLite3)
target_compile_definitions(tm_bench_club PRIVATE TM_DATA_DIR="${TM_DATA_DIR}")
add_dependencies(tm_bench_club tm_generated)
