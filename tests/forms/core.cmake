# The entry-screen core's rules and the 1099-MISC record module (no widgets).
tallyform_test(forms_core_tests
  ${CMAKE_CURRENT_SOURCE_DIR}/../people/PayerDataFile.cpp
  ReturnFixture.cpp ReturnFixture.h
  AmountBox_test.cpp
  BoxKind_test.cpp
  ReturnChecks_test.cpp
  StateBoxes_test.cpp
  mod1099MISC_test.cpp
  ReturnPropagation_test.cpp
)
target_include_directories(forms_core_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/../people)
target_link_libraries(forms_core_tests PRIVATE form1099MISC)
