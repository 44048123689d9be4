#include "HealthStagingLayout.h"

namespace {

using R = HealthCellRule;

HealthStagingField cell(const QString& field, int cut, R rule = R::Trim, int width = 0)
{
    return HealthStagingField{field, cut, rule, width > 0 ? width : cut};
}

// A field the clean-up fills from the payer: as wide as the return column it reaches.
HealthStagingField filled(const char* field, int width)
{
    return HealthStagingField{QString::fromLatin1(field), 0, R::NotInSheet, width};
}

// The sixteen sheet columns of one covered-individual line: name, SSN, date of birth,
// the all-12-months mark and the twelve month marks.
void appendCoveredLine(QList<HealthStagingField>& layout, const QString& prefix, int line)
{
    const QString stem = prefix + QString::number(line);
    layout << cell(stem + QLatin1Char('A'), 50) << cell(stem + QLatin1Char('B'), 11) << cell(stem + QLatin1Char('C'), 10)
           << cell(stem + QLatin1Char('D'), 1);
    for (const QString& month : HealthMonthWords())
        layout << cell(stem + QLatin1Char('_') + month, 1);
}

// A Part II line of the 1095-C: All 12 Months, then the months.
void appendMonthly(QList<HealthStagingField>& layout, const QString& prefix, int cut, R rule, int width)
{
    layout << cell(prefix + QStringLiteral("ALL"), cut, rule, width);
    for (const QString& month : HealthMonthWords())
        layout << cell(prefix + month, cut, rule, width);
}

QList<HealthStagingField> make1095B()
{
    QList<HealthStagingField> layout{
        cell(QStringLiteral("R_FNAME"), 40),
        cell(QStringLiteral("R_MNAME"), 1, R::Initial),
        cell(QStringLiteral("R_LNAME"), 40),
        cell(QStringLiteral("R_SUFFIX"), 3),
        cell(QStringLiteral("R_SSN"), 11),
        cell(QStringLiteral("R_DOB"), 10),
        cell(QStringLiteral("R_ADDR"), 50),
        cell(QStringLiteral("R_CITY"), 50),
        cell(QStringLiteral("R_STATE"), 50),
        cell(QStringLiteral("R_POSTALCODE"), 50),
        cell(QStringLiteral("POLICY_ORIGIN"), 1),
        // The employer block takes the payer's name and street line (two lines joined)
        // when the origin asks for it.
        cell(QStringLiteral("EMPLOYERNAME"), 75, R::Trim, 100),
        cell(QStringLiteral("EMPLOYER_EIN"), 11),
        cell(QStringLiteral("EMPLOYER_ADDR"), 75, R::Trim, 100),
        cell(QStringLiteral("EMPLOYER_CITY"), 50),
        cell(QStringLiteral("EMPLOYER_STATE"), 50),
        cell(QStringLiteral("EMPLOYER_POSTAL"), 75),
    };
    for (int line = 23; line <= 28; ++line)
        appendCoveredLine(layout, QStringLiteral("PART4_"), line);
    layout << filled("SHOP_ID", 255) << filled("P_NAME", 100) << filled("FEDERALID", 11) << filled("P_PHONE", 25)
           << filled("P_ADDR", 100) << filled("P_CITY", 50) << filled("P_STATE", 50) << filled("P_POSTALCODE", 75);
    return layout;
}

QList<HealthStagingField> make1095C()
{
    QList<HealthStagingField> layout{
        cell(QStringLiteral("R_FNAME"), 40),
        cell(QStringLiteral("R_MNAME"), 1, R::Initial),
        cell(QStringLiteral("R_LNAME"), 40),
        cell(QStringLiteral("R_SUFFIX"), 3),
        cell(QStringLiteral("R_SSN"), 11),
        cell(QStringLiteral("R_ADDR"), 50),
        cell(QStringLiteral("R_CITY"), 50),
        cell(QStringLiteral("R_STATE"), 50),
        cell(QStringLiteral("R_POSTALCODE"), 50),
        cell(QStringLiteral("FULL_TIME"), 1),
        // The clean-up writes a month start as "0#" ("-01" from -1).
        cell(QStringLiteral("MONTH_START"), 2, R::Trim, 3),
    };
    appendMonthly(layout, QStringLiteral("CODE_14_"), 2, R::Trim, 2);
    // An amount is cut to 7 characters; the clean-up writes it with two decimals, and a
    // failing amount holds its error code.
    appendMonthly(layout, QStringLiteral("AMT_15_"), 7, R::Amount, 20);
    appendMonthly(layout, QStringLiteral("CODE_16_"), 2, R::Trim, 2);
    layout << cell(QStringLiteral("PART3_COVERAGE"), 1);
    for (int line = 17; line <= 22; ++line)
        appendCoveredLine(layout, QStringLiteral("PART3_"), line);
    return layout;
}

SchemaTable stagingTable(const char* name, const QList<HealthStagingField>& layout)
{
    SchemaTable table;
    table.Def.Name = QString::fromLatin1(name);
    table.Kind = TableKind::Staging;
    table.PayerKeyColumn = QStringLiteral("COMPFEDID");
    table.TinColumn = QStringLiteral("R_SSN");
    for (const HealthStagingField& field : layout)
        table.Def.AppendTextField(field.field, field.width, false, true);
    table.Def.AppendLongField(QStringLiteral("COMPFEDID"), false);
    // Not unique: every import may stage several rows of one TIN.
    table.Def.AppendIndex(IndexDef{QStringLiteral("ixR_SSN"), {QStringLiteral("R_SSN")}, false, false, {}});
    return table;
}

} // namespace

const QList<QString>& HealthMonthWords()
{
    static const QList<QString> months = {
        QStringLiteral("JAN"),  QStringLiteral("FEB"),  QStringLiteral("MAR"),  QStringLiteral("APR"),
        QStringLiteral("MAY"),  QStringLiteral("JUNE"), QStringLiteral("JULY"), QStringLiteral("AUG"),
        QStringLiteral("SEPT"), QStringLiteral("OCT"),  QStringLiteral("NOV"),  QStringLiteral("DEC")};
    return months;
}

const QList<HealthStagingField>& Staging1095BLayout()
{
    static const QList<HealthStagingField> layout = make1095B();
    return layout;
}

const QList<HealthStagingField>& Staging1095CLayout()
{
    static const QList<HealthStagingField> layout = make1095C();
    return layout;
}

void AddHealthStagingTables(QList<SchemaTable>& tables)
{
    tables.append(stagingTable("y151095B", Staging1095BLayout()));
    tables.append(stagingTable("y151095C", Staging1095CLayout()));
}
