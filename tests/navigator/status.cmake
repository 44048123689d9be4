# The printed and e-filed status lists and the import error viewer.
tallyform_test(navigator_status_tests
  ${PROJECT_SOURCE_DIR}/tests/people/PayerDataFile.cpp ${PROJECT_SOURCE_DIR}/tests/people/PayerDataFile.h
  ImportErrorFixture.h
  StatusLists_test.cpp
  ImportErrorRows_test.cpp
  frmPayeesErr_test.cpp
)
target_include_directories(navigator_status_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests/people)
target_link_libraries(navigator_status_tests PRIVATE navigator navigator_ui Qt6::Test)
