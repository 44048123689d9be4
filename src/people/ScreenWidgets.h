#pragma once

#include "PayerFieldRules.h"

#include <QColor>
#include <QString>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QWidget;

// Small factories the payer and recipient screens build their controls with: each
// control gets its member name as objectName.
namespace ScreenWidgets {

inline const QString kUnitedStates = QStringLiteral("UNITED STATES");
inline const QString kCanada = QStringLiteral("CANADA");
// The screens' background colour.
inline const QColor kScreenGrey{224, 224, 224};

// Text boxes and the text boxes of editable combos keep no control character of what
// reaches them (typed, pasted, dropped or set from a load): see dropControlCharacters.
// `typingLimit` is what the user may type, paste or drop (0: any); the program sets a
// text of any length (no QLineEdit::maxLength: it cuts a loaded text too). A character
// typed into the box while it holds its limit (its selection aside) is dropped after the
// screen's own key rule has run: the screen's key filters, installed later, see every
// key first, and what they leave to the box stops at the limit. A paste keeps the limit
// through the box's entry guard.
QLineEdit* lineEdit(QWidget* parent, const char* name, int typingLimit = 0);
// A box's typing limit (0: none).
int typingLimit(const QLineEdit* box);
// What a key rule types into a box itself (a capital for a small letter): put in at the
// caret in place of the selection, unless it would take the box past its typing limit.
// True when it went in.
bool typeWithinLimit(QLineEdit* box, const QString& text);
QLineEdit* hiddenBox(QWidget* parent, const char* name);
// An editable combo that never adds what is typed to its list.
QComboBox* comboBox(QWidget* parent, const char* name);
// An editable state combo: typed letters are shaped by the screen's key rule alone, so
// it completes nothing as it is typed into.
QComboBox* stateCombo(QWidget* parent, const char* name);
QLabel* hiddenLabel(QWidget* parent, const char* name);
QRadioButton* option(QWidget* parent, const char* name, const QString& caption);
QPushButton* button(QWidget* parent, const char* name, const QString& caption, const QString& tip = QString());
QLabel* caption(QWidget* parent, const QString& text, bool bold = true);
// Makes a box drop every control character (ControlCharacters.h) that reaches it,
// however it came; a multi-line box keeps tab, carriage return and line feed.
void dropControlCharacters(QLineEdit* box);
void dropControlCharacters(QPlainTextEdit* box);
// Twips (1,440 to the inch) to pixels of the widget's screen.
int twipsToPixels(const QWidget* widget, int twips);

// Paints a box's background red, or back to the colour of its screen.
void paintBackgroundRed(QWidget* box, bool red, const QWidget* screen);
// Paints a label's text red, or back to the colour of its screen.
void paintTextRed(QWidget* label, bool red, const QWidget* screen);

// The blink that points at a missing box after a refused save: three ticks that turn
// the marking on and off in turn, in the blink phase every blinking screen shares
// (gBlinkState), then one that ends it.
enum class BlinkStep { None, On, Off, End };
// Counts one tick (`ticks` stops at 32,767) and says what it does.
BlinkStep NextBlinkStep(int& ticks);

// The TIN kind the EIN and SSN options show, and choosing one from code (None clears
// both; a chosen option runs its click rule, as a click does).
TinKind ShownTinKind(const QRadioButton* ein, const QRadioButton* ssn);
void ChooseTinKind(QRadioButton* ein, QRadioButton* ssn, TinKind kind);

} // namespace ScreenWidgets
