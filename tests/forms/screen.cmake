# The entry-screen widget and the 1099-MISC screen (offscreen, driven by QTest).
tallyform_test(forms_screen_tests
  ${CMAKE_CURRENT_SOURCE_DIR}/../people/PayerDataFile.cpp
  ReturnFixture.cpp ReturnFixture.h
  PartyBlocks_test.cpp
  frm1099MISC_test.cpp
)
target_include_directories(forms_screen_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/../people)
target_link_libraries(forms_screen_tests PRIVATE form1099MISC_ui Qt6::Test)
