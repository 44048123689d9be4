# Print staging: the print tables' rows, TIN masks, filler and totals rows, printed flags.
tallyform_test(print_staging_tests
  ${CMAKE_CURRENT_SOURCE_DIR}/../people/PayerDataFile.cpp ${CMAKE_CURRENT_SOURCE_DIR}/../people/PayerDataFile.h
  TinMask_test.cpp
  PrintAmount_test.cpp
  PrintStaging_test.cpp
)
target_include_directories(print_staging_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/../people)
target_link_libraries(print_staging_tests PRIVATE print people)
