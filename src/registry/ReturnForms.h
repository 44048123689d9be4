#pragma once

#include <QList>
#include <QString>

struct ReturnForm;

// The registration table of the return forms that have an entry screen: one row per
// form, giving its ReturnForm (box table, lines and facts). Print staging and the
// checks at start read the forms from here. Building the table builds and checks every
// form, so a form that does not fit its screen stops the program at start.
class ReturnForms {
public:
    static const QList<const ReturnForm*>& all();
    // The form of that key; null when the form type has no entry screen yet.
    static const ReturnForm* byKey(const QString& formKey);
    // Whether the entry screen whose return table is `table` stores the column's text in
    // the stored form of text, an apostrophe as a double quote, as its save does; true
    // for a column of a table no screen saves, or that no box of its screen is bound to.
    // Every route that writes a return's text columns writes them so.
    static bool storesQuotedColumn(const QString& table, const QString& column);
    // A text as that column of the screen's return table stores it, as the screen's save
    // writes it through the box bound to the column (the stored form of text, the text
    // as typed, an account number without apostrophes); the stored form of text for a
    // column no box is bound to. What every copy of a text into a return table writes.
    static QString storedColumnText(const QString& table, const QString& column, const QString& text);
    // Whether a box of that screen is bound to the column.
    static bool savesColumn(const QString& table, const QString& column);

    // Gives the layers below the registry the screens' rules they cannot reach
    // themselves: the stored form of a text copied into a return table
    // (SetCopiedColumnRule). The program does it at start, the test programs that link
    // the registry before their tests.
    static void installProgramRules();
};
