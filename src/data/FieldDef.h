#pragma once

#include <QString>

// Column types of the data file, numbered as the table definitions number them.
enum class JetType {
    Boolean = 1,    // Yes/No: -1 or 0
    Integer = 3,
    Long = 4,
    Currency = 5,
    Single = 6,
    Double = 7,
    Date = 8,
    Text = 10,
};

// One column of a table description: what the table toolkit, the schema registry and
// the upgrades that add missing columns all read. A column is declared with its Jet
// type name (TEXT(n), LONG, INTEGER, YESNO, CURRENCY, DOUBLE, SINGLE, DATETIME), so
// a reader can tell how to show a value; Long and Integer hold 64-bit integers.
struct FieldDef {
    QString Name;
    JetType Type = JetType::Text;
    int Size = 0;                 // characters for Text; the type's width otherwise
    QString DefaultValue;         // the default expression; empty for none
    bool Required = false;        // NOT NULL
    bool AllowZeroLength = true;  // Text only: false refuses ''

    // The storage width of a fixed-size type (Text: 0).
    static int SizeOf(JetType type);

    // TEXT(50), LONG, YESNO, ...
    QString DeclaredType() const;
    // The column clause of CREATE TABLE or ALTER TABLE ADD COLUMN: Text is COLLATE
    // NOCASE with a length check and, without AllowZeroLength, a check against '';
    // Required is NOT NULL; Yes/No is always NOT NULL with default 0 unless another
    // default is given. `required` forces NOT NULL (columns of a primary key).
    QString ColumnDefinition(bool required = false) const;
    // The DEFAULT literal for DefaultValue: True/Yes give -1, False/No 0, numbers stay
    // numbers in number columns, anything else becomes a quoted text (surrounding
    // double quotes removed). Empty when there is no default.
    QString DefaultLiteral() const;
};
