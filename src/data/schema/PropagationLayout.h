#pragma once

#include <QFlags>
#include <QList>
#include <QString>
#include <QStringList>

#include "SchemaTable.h"

class SchemaRegistry;

// Every form table keeps its own copy of the payer's and the recipient's identity. Three
// kinds of edit rewrite these copies; this layout says, for each table, which column
// receives which value for each kind, so the procedures that run them read their tables
// and columns here and keep only how they compute the values and run the statements.

// The kinds of edit that rewrite the copies.
enum class CopyKind : unsigned {
    PayerEdit = 1u << 0,      // a stored payer saved on the payer screen
    RecipientEdit = 1u << 1,  // a stored recipient saved on the recipient screen
    ReturnSave = 1u << 2,     // a return saved on an entry screen: its payer lines and recipient
};
Q_DECLARE_FLAGS(CopyKinds, CopyKind)
Q_DECLARE_OPERATORS_FOR_FLAGS(CopyKinds)

// What a copy column receives.
enum class CopyRole {
    // The payer.
    PayerTin,
    PayerEinTin,            // the TIN of a payer with an EIN, else the empty text
    PayerSsnTin,            // the TIN of a payer without an EIN, else the empty text
    PayerName,
    PayerName2,
    PayerAddress1,
    PayerAddress2,
    PayerCityLine,          // city, state and ZIP in one line
    PayerCity,
    PayerState,             // the state, province or foreign region
    PayerZip,               // the ZIP, or country name and postal code
    PayerPhone,
    PayerContact,
    PayerEmail,
    PayerCleared,           // emptied: the payer screen has no such value
    // The health-coverage copies: without punctuation, each pair of lines joined into one.
    PayerPlainName,         // both name lines, no punctuation at all
    PayerPlainAddress,      // both address lines, dashes kept
    PayerPlainCity,
    PayerPlainState,
    PayerPlainZip,
    // The W-3 and W-3C boxes: "X" when the payer's type or kind of employer is the one
    // the box stands for, else empty.
    PayerType941,
    PayerTypeMilitary,
    PayerType943,
    PayerType944,
    PayerTypeCT1,
    PayerTypeHousehold,
    PayerTypeMedicareGovt,
    PayerTypeSickPay,
    EmployerNoneApply,
    Employer501cNonGovt,
    EmployerStateNon501c,
    EmployerState501c,
    EmployerFederalGovt,
    // The payer's TIN as a saved return shows it, for the columns that name the forms
    // whose saves bring it (the W-2 keeps its employer's EIN in each of its rows; a
    // saved 5498 gives it to its payer's 1099-Q rows).
    SavedPayerTin,
    // The recipient.
    RecipientTin,
    RecipientFirstName,
    RecipientLastName,
    RecipientMiddleName,
    RecipientSuffix,
    RecipientName2,
    RecipientStreet,        // both street lines in one column
    RecipientAddress1,
    RecipientAddress2,
    RecipientCityLine,      // city, state and ZIP in one line
    RecipientCity,
    RecipientState,
    RecipientZip,
    // The last name without the suffix, for a column that keeps the suffix apart where
    // the saved return copies the last name with its suffix elsewhere (the W-2's own).
    RecipientLastNameAlone,
};

// The kinds of edit whose values include the role: every payer role for a payer edit,
// every recipient role for a recipient edit; a saved return brings its payer's name and
// address lines and its recipient's TIN, names, street and city line, its payer's TIN
// where a column names its form, and where its form keeps them (the W-2) its two street
// lines and the bare last name.
CopyKinds CopyRoleKinds(CopyRole role);

// One copy column of a table.
struct CopyColumn {
    QString Column;
    CopyRole Role;
    CopyKinds Kinds;   // the kinds of edit that write it
    // The form tables whose saved returns write it; empty: every saved return that
    // brings the role.
    QStringList SavedBy;

    // Whether a saved return of the form whose table is `ownTable` writes it.
    bool savedBy(const QString& ownTable) const;
};

// How one table receives the copies.
struct TableCopyLayout {
    const SchemaTable* Table = nullptr;
    CopyKinds Reached;            // the kinds of edit that reach the table
    QList<CopyColumn> Columns;    // in the order each kind sets them
    bool EinPayerOnly = false;    // a payer edit reaches it only for a payer with an EIN
    // A saved return reaches it only when its form names it (table()), never through
    // tablesFor(CopyKind::ReturnSave).
    bool SavedWhenNamed = false;
    QString AccountColumn;        // what a recipient edit fills with the account number; empty: none
    int AccountLength = 0;        // how many characters of the account number it takes

    // The columns an edit of that kind writes, in order; empty when it does not reach
    // the table.
    QList<CopyColumn> columnsFor(CopyKind kind) const;
    // Their names.
    QStringList columnNamesFor(CopyKind kind) const;
};

// The copy layouts of every table some kind of edit reaches. A payer edit reaches the
// tables the schema registry marks for payer propagation, a recipient edit those marked
// for recipient propagation; a saved return reaches the tables marked for recipient
// propagation unless a table's entry says otherwise. A table whose copy columns follow
// the pattern of its payer and recipient prefixes has no entry of its own. Constant
// data, built once.
class PropagationLayout {
public:
    static const PropagationLayout& instance();

    // The layouts of the tables a registry holds (tests).
    explicit PropagationLayout(const SchemaRegistry& registry);

    // Every table some kind reaches, in registry order.
    const QList<TableCopyLayout>& tables() const { return m_tables; }
    // The layout of that table, compared without regard to case; null when no kind reaches it.
    const TableCopyLayout* table(const QString& name) const;
    // The tables an edit of that kind reaches, in registry order; for a saved return,
    // the tables every form's save reaches (not those reached only when named).
    QList<const TableCopyLayout*> tablesFor(CopyKind kind) const;

private:
    QList<TableCopyLayout> m_tables;
};

// Whether a form table stores a copied column's text in the stored form of text (an
// apostrophe as a double quote) as the table's entry screen saves it, or as it stands
// where the screen keeps the column as typed. The program gives the entry screens' rule
// at start; without one every copy is stored in the stored form of text.
using CopiedColumnQuoted = bool (*)(const QString& table, const QString& column);
void SetCopiedColumnRule(CopiedColumnQuoted rule);
// A text as that column of that table stores it, by the rule above: what every copy of a
// value from one table into another (a recipient edit, a saved return, an account number
// chosen on the recipient screen) writes, so each column keeps one stored form whichever
// route wrote it.
QString StoredCopyText(const QString& table, const QString& column, const QString& text);
