/*
 * Turns one column description into the SQL that declares it. ColumnDefinition joins the results
 * of DeclaredType and DefaultLiteral into a clause, and names its checks with the CheckName
 * prefixes that JetErrorNumber later looks for in the engine's message. The text rules are thus
 * enforced by the database itself, and both sides must use the same prefixes.
 */
#include "FieldDef.h"

#include "JetErrors.h"
#include "SqlScan.h"

namespace {

// Doubling each quote keeps it inside the literal: O'Brien becomes 'O''Brien'.
QString textLiteral(QString text)
{
    text.replace(QLatin1Char('\''), QLatin1String("''"));
    return QLatin1Char('\'') + text + QLatin1Char('\'');
}

}

int FieldDef::SizeOf(JetType type)
{
    switch (type) {
    case JetType::Boolean:
        return 1;
    case JetType::Integer:
        return 2;
    case JetType::Long:
    case JetType::Single:
        return 4;
    case JetType::Currency:
    case JetType::Double:
    case JetType::Date:
        return 8;
    case JetType::Text:
        return 0;
    }
    return 0;
}

QString FieldDef::DeclaredType() const
{
    switch (Type) {
    case JetType::Boolean:
        return QStringLiteral("YESNO");
    case JetType::Integer:
        return QStringLiteral("INTEGER");
    case JetType::Long:
        return QStringLiteral("LONG");
    case JetType::Currency:
        return QStringLiteral("CURRENCY");
    case JetType::Single:
        return QStringLiteral("SINGLE");
    case JetType::Double:
        return QStringLiteral("DOUBLE");
    case JetType::Date:
        return QStringLiteral("DATETIME");
    case JetType::Text:
        return QStringLiteral("TEXT(%1)").arg(Size);
    }
    return QString();
}

QString FieldDef::DefaultLiteral() const
{
    QString text = DefaultValue.trimmed();
    if (text.isEmpty())
        return QString();
    // Comes before the type tests, so a quoted number stays text in a number column too. A value
    // of just two double quotes gives '', which is not an empty string here, so ColumnDefinition
    // still writes a DEFAULT.
    if (text.size() >= 2 && text.startsWith(QLatin1Char('"')) && text.endsWith(QLatin1Char('"')))
        return textLiteral(text.mid(1, text.size() - 2));
    // Returns before words and numbers are read: Yes becomes 'Yes' for Text and Date, but -1 for
    // the other types.
    if (Type == JetType::Text || Type == JetType::Date)
        return textLiteral(text);
    if (text.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0
        || text.compare(QLatin1String("Yes"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("-1");
    if (text.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0
        || text.compare(QLatin1String("No"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("0");
    bool number = false;
    text.toDouble(&number);
    return number ? text : textLiteral(text);
}

QString FieldDef::ColumnDefinition(bool required) const
{
    const QString name = QuoteIdentifier(Name);
    QString clause = name + QLatin1Char(' ') + DeclaredType();
    if (Type == JetType::Text)
        clause += QStringLiteral(" COLLATE NOCASE");
    if (Required || required || Type == JetType::Boolean)
        clause += QStringLiteral(" NOT NULL");
    QString defaultLiteral = DefaultLiteral();
    // SQLite adds a NOT NULL column to an existing table only with a default that is not null.
    if (defaultLiteral.isEmpty() && Type == JetType::Boolean)
        defaultLiteral = QStringLiteral("0");
    if (!defaultLiteral.isEmpty())
        clause += QStringLiteral(" DEFAULT ") + defaultLiteral;
    if (Type == JetType::Text) {
        // Null passes both checks, because a comparison with Null is not false; only NOT NULL
        // keeps it out.
        clause += QStringLiteral(" CONSTRAINT ") + QuoteIdentifier(QLatin1String(CheckName::Size) + Name)
            + QStringLiteral(" CHECK (length(") + name + QStringLiteral(") <= ") + QString::number(Size)
            + QLatin1Char(')');
        if (!AllowZeroLength)
            clause += QStringLiteral(" CONSTRAINT ") + QuoteIdentifier(QLatin1String(CheckName::ZeroLength) + Name)
                + QStringLiteral(" CHECK (") + name + QStringLiteral(" <> '')");
    }
    return clause;
}
