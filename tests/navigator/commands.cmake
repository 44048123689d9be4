# The navigator's payer choice and record commands.
tallyform_test(navigator_commands_tests
  CommandsDataFile.cpp CommandsDataFile.h
  RecordingEntryScreen.cpp RecordingEntryScreen.h
  NavigatorCommands_test.cpp
)
target_link_libraries(navigator_commands_tests PRIVATE navigator schema data Qt6::Test)
