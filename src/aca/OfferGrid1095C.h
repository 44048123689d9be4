#pragma once

#include <QChar>
#include <QString>

#include <optional>

#include "Prompter.h"

// The rules of the 1095-C screen's Part I change test, plan start month and Part II
// grid (line 14 and 16 codes, line 15 employee share amounts). Pure functions of the
// boxes' texts; the screen applies what they answer.

// The unsaved-edit rules. Rule A (Part I, plan start month, Part II): a change counts
// while the employee SSN or first name box holds text. Rule B (self-insured mark and
// the covered-individuals grid): while the SSN box holds text. Blanks count as text.
bool ChangeCountsA1095C(const QString& ssn, const QString& firstName);
bool ChangeCountsB1095C(const QString& ssn);

// The plan start month. Typing: Backspace, Tab and digits pass.
bool MonthStartKeyPasses(QChar typed);
// Leaving the box while the employee's SSN and first name both hold text: the text
// written with at least two digits ("5" -> "05"); a month outside 1-12 (its leading
// number) is refused with "Please enter a correct month.", the text kept as formatted.
struct MonthStartLeave {
    QString text;
    std::optional<Message> refusal;
};
MonthStartLeave MonthStartLeft(const QString& text);

// Line 14: the code takes a line 15 amount ("1B", "1C", "1D", "1E", whole text).
bool CodeTakesAmount(const QString& code);
// Leaving a line 14 box: the text of its paired amount box afterwards (emptied unless
// the code takes an amount).
QString CostAfterCodeLeft(const QString& code, const QString& cost);

// Line 15 typing: with no first name the key is dropped; with a column code that takes
// no amount the line 15 notice is shown and the key dropped (Backspace included);
// otherwise Backspace, Tab, "." and digits pass.
enum class CostKey { Drop, Notice, Pass };
CostKey CostKeyTyped(const QString& firstName, const QString& code, QChar typed);
// The box's text while it has the focus: without commas.
QString CostEntered(const QString& text);

// Leaving a line 15 box. The text without commas fails when it has no point and more
// than 4 characters, or more than 5 characters with a point 6th or 7th: refused (the
// box keeps that text, the maximum-amount message, the focus back). Otherwise it is cut
// before a ".." and formatted "#,##0.00"; what is then no amount ("1.2.3", ".") is
// refused as well, with the message of a text that is no amount. A leading number above
// zero empties the other side (All 12 Months or the months).
struct CostLeave {
    enum class Fault { None, TooLarge, NotAnAmount };
    QString text;
    bool refused = false;
    Fault fault = Fault::None;
    bool emptiesOtherSide = false;
};
CostLeave CostLeft(const QString& text);
// The check of a line 15 box before a save, on its text as it stands: the message of a
// text that is no amount for what is not one ("1.2.3", "12..5", a lone ","), the
// maximum-amount message for an amount above 9,999.99 (by the shape the leave tests);
// none for an empty box or an amount.
std::optional<Message> CostRefusal(const QString& text);
// The amount limit test alone: true when the text (no commas) is refused.
bool CostLimitFails(const QString& text);

// The display form a load and the hand-over give a line 15 amount: "#,##0.00" for a
// number, except "0.00", empty or no number which stay as they are.
QString CostShown(const QString& text);
// The box's typing limit after that display step: 8 for a text longer than 3
// characters, else the limit it had.
int CostLimitAfterShown(const QString& text, int limit);

// The messages of Part II.
Message Line15Notice();
Message AmountError1095C();
// A line 15 box that holds no amount, under the screen's title as the amount too large.
Message NotAnAmount1095C();
