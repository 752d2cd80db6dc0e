# Tests of the Oracle-dialect translation (no database needed).
target_sources(data_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/OracleDialectTest.cpp)
