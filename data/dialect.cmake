# Oracle-dialect translation of the data-access layer (QtCore only).
target_sources(ot_data PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/OracleDialect.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OracleDialect.h
  ${CMAKE_CURRENT_LIST_DIR}/SqlTokenizer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SqlTokenizer.h)
