# The navigator's data members, the payer hand-over table, the recipient and
# finished-return lists and the 1096 summary.
tallyform_test(navigator_data_tests
  ../people/PayerDataFile.cpp ../people/PayerDataFile.h
  NavigatorDataFile.cpp NavigatorDataFile.h
  NavigatorLists_test.cpp
  NavigatorData_test.cpp
  PayerHandOver_test.cpp
  mod1096_test.cpp
)
target_include_directories(navigator_data_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/../people)
target_link_libraries(navigator_data_tests PRIVATE navigator form1096 people Qt6::Test)
