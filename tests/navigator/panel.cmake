# The navigator panel: recipient choice, finished-return loading, search, the panel
# window and the workspace screens around it.
tallyform_test(navigator_panel_tests
  ${PROJECT_SOURCE_DIR}/tests/people/PayerDataFile.cpp ${PROJECT_SOURCE_DIR}/tests/people/PayerDataFile.h
  PanelFakeScreen.cpp PanelFakeScreen.h
  PanelDataFile.cpp PanelDataFile.h
  NavigatorPicks_test.cpp
  frmDataList_test.cpp
)
target_include_directories(navigator_panel_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests/people)
target_link_libraries(navigator_panel_tests PRIVATE navigator navigator_ui people Qt6::Test)
