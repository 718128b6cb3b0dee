pikora_gtest(records_analysis_test
  ${CMAKE_CURRENT_LIST_DIR}/records/prediction_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/records/lunar_date_test.cpp)
pikora_gtest(board_tips_test ${CMAKE_CURRENT_LIST_DIR}/board/balloon_tips_test.cpp)
