# The transmittal print rows, the 1095 staging and marks, the print screen's setters.
tallyform_test(print_summary_tests
  ${CMAKE_CURRENT_SOURCE_DIR}/../people/PayerDataFile.cpp
  TransmittalPrintRows_test.cpp
  HealthPrintStaging_test.cpp
  PrintOptionSetters_test.cpp
)
target_include_directories(print_summary_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/../people)
target_link_libraries(print_summary_tests PRIVATE print print_ui people Qt6::Test)
