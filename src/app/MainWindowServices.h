#pragma once

class DBObj;
class DriveFacts;
class Printers;
class Prompter;
class Settings;
class Shell;
class WorkspaceScreens;

// What the main window works with: the program's own or, in tests, scripted ones.
struct MainWindowServices {
    DBObj& db;
    Prompter& prompter;
    Settings& settings;
    DriveFacts& drives;
    Printers& printers;
    Shell& shell;
    WorkspaceScreens& screens;
};
