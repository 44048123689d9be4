#pragma once

#include <gtest/gtest.h>

class QMdiSubWindow;
class QWidget;

// The ways the focus comes back to the box that held it, as they come on a desktop, for
// the tests of entry steps that must not run on them. Each lets the events run and asserts
// with GoogleTest.

// Another window is made the active one, then `window` again: the focus comes back with
// the window's activation.
::testing::AssertionResult GiveFocusBackByActivation(QWidget& window);
// A popup menu opens over `window` and closes: the focus comes back from the popup.
::testing::AssertionResult GiveFocusBackByPopup(QWidget& window);
// A press and release on the title bar of the workspace window: its frame takes the focus
// and hands it back to the box it held.
::testing::AssertionResult GiveFocusBackByTitleBar(QMdiSubWindow& window);
