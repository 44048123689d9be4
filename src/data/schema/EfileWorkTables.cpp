#include "SchemaTables.h"

#include <initializer_list>
#include <utility>

// The e-file work tables: one flat text row per return of the current submission, in
// the column order the uploader's workbook expects. The e-file screen drops them at
// each load and creates the chosen form type's table on demand.

namespace {

using Column = std::pair<const char*, int>;

bool isCheckBox(const QString& name)
{
    return name.endsWith(QLatin1String("_bit")) || name == QLatin1String("r2notice")
        || name == QLatin1String("rfatca") || name == QLatin1String("IsTerminated");
}

void appendColumns(TableDef& def, std::initializer_list<Column> columns)
{
    for (const Column& column : columns) {
        const QString name = QString::fromLatin1(column.first);
        def.AppendTextFieldDefault(name, column.second, isCheckBox(name) ? QStringLiteral("FALSE") : QString(),
                                   false, true);
    }
}

// FormType, the payer block and the recipient block; the form's own columns follow,
// then the two keys (finishWorkTable).
SchemaTable startWorkTable(const char* name, const char* formKey, const char* formType)
{
    SchemaTable table;
    table.Def.Name = QString::fromLatin1(name);
    table.Kind = TableKind::Work;
    table.FormKey = QString::fromLatin1(formKey);
    table.PayerKeyColumn = QStringLiteral("COMPFEDID");
    table.RecipientKeyColumn = QStringLiteral("PersID");
    table.TinColumn = QStringLiteral("rfin");
    const QString type = QString::fromLatin1(formType);
    table.Def.AppendTextFieldDefault(QStringLiteral("FormType"), int(type.size()), type, false, true);
    appendColumns(table.Def, {{"pfin", 11}, {"pname", 40}, {"paddress1", 40}, {"paddress2", 40}, {"pcity", 29},
                              {"pstate", 2}, {"pzip", 10}, {"pphone", 14}, {"pphoneext", 4}});
    appendColumns(table.Def, {{"rfin", 11}, {"rname1", 40}, {"rname2", 40}, {"remail", 50}, {"raddress1", 40},
                              {"raddress2", 40}, {"rcity", 29}, {"rstate", 2}, {"rcountry", 2}, {"rzip", 10},
                              {"rphone", 14}, {"rphoneext", 4}, {"raccountno", 20}});
    return table;
}

SchemaTable finishWorkTable(SchemaTable table)
{
    table.Def.AppendLongField(QStringLiteral("PersID"), true);
    table.Def.AppendLongField(QStringLiteral("COMPFEDID"), true);
    return table;
}

SchemaTable workTable(const char* name, const char* formKey, const char* formType, std::initializer_list<Column> own)
{
    SchemaTable table = startWorkTable(name, formKey, formType);
    appendColumns(table.Def, own);
    return finishWorkTable(std::move(table));
}

SchemaTable tableSSAW2()
{
    SchemaTable table = startWorkTable("SSA_W2", "W2", "W-2");
    appendColumns(table.Def, {{"f1", 12}, {"f2", 12}, {"f3", 12}, {"f4", 12}, {"f5", 12}, {"f6", 12}, {"f7", 12},
                              {"f8", 12}, {"f9", 1}, {"f10", 12}, {"f11", 12}, {"f12a1", 2}, {"f12a2", 12},
                              {"f12b1", 2}, {"f12b2", 12}, {"f12c1", 2}, {"f12c2", 12}, {"f12d1", 2},
                              {"f12d2", 12}, {"f13a_bit", 5}, {"f13b_bit", 5}, {"f13c_bit", 5}, {"f14a", 16},
                              {"f14b", 16}, {"f14c", 16}});
    for (const char* line : {"a", "b", "c", "d"}) {
        const QString l = QString::fromLatin1(line);
        const auto name = [&l](const char* stem) -> QString { return QString::fromLatin1(stem) + l; };
        table.Def.AppendTextField(name("f15"), 2, false, true);
        table.Def.AppendTextField(name("f15") + QStringLiteral("Num"), 15, false, true);
        for (const char* stem : {"f16", "f17", "f18", "f19"})
            table.Def.AppendTextField(name(stem), 12, false, true);
        table.Def.AppendTextField(name("f20"), 7, false, true);
    }
    appendColumns(table.Def, {{"payerkind", 1}, {"employerkind", 1}, {"plan457", 12}, {"IsTerminated", 5}});
    return finishWorkTable(std::move(table));
}

} // namespace

void AddEfileWorkTables(QList<SchemaTable>& tables)
{
    tables.append(workTable("IRS_1098", "1098", "F1098", {{"f1", 13}, {"f2", 13}, {"f3", 13}, {"f4", 40}}));
    tables.append(workTable("IRS_1098T", "1098T", "F1098-T",
                            {{"f1", 13}, {"f2", 13}, {"f3_bit", 5}, {"f4", 13}, {"f5", 13}, {"f6", 13},
                             {"f7_bit", 5}, {"f8_bit", 5}, {"f9_bit", 5}, {"f10", 13}}));
    tables.append(workTable("IRS_1099B", "1099B", "F1099-B",
                            {{"r2notice", 5}, {"cusip", 13}, {"f8949", 1}, {"f1a", 39}, {"f1b_date", 10},
                             {"f1c_date", 10}, {"f1d", 13}, {"f1e", 13}, {"f1f", 1}, {"f1g", 13}, {"f2a_bit", 5},
                             {"f2b_bit", 5}, {"f3_bit", 5}, {"f4", 13}, {"f5_bit", 5}, {"f6a_bit", 5},
                             {"f6b_bit", 5}, {"f7_bit", 5}, {"f8", 13}, {"f9", 13}, {"f10", 13}, {"f11", 13},
                             {"F13", 13}, {"f14a", 2}, {"f15a", 15}, {"f16a", 13}}));
    tables.append(workTable("IRS_1099C", "1099C", "F1099-C",
                            {{"f1_date", 10}, {"f2", 13}, {"f3", 13}, {"f4", 39}, {"f5_bit", 5}, {"f6", 1},
                             {"f7", 13}}));
    tables.append(workTable("IRS_1099DIV", "1099DIV", "F1099-DIV",
                            {{"r2notice", 5}, {"rfatca", 5}, {"f1a", 13}, {"f1b", 13}, {"f2a", 13}, {"f2b", 13},
                             {"f2c", 13}, {"f2d", 13}, {"f3", 13}, {"f4", 13}, {"f5", 13}, {"f6", 13},
                             {"f7", 14}, {"f8", 13}, {"f9", 13}, {"f10", 13}, {"f11", 13}, {"f12a", 2},
                             {"f13a", 15}, {"f14a", 13}}));
    tables.append(workTable("IRS_1099INT", "1099INT", "F1099-INT",
                            {{"r2notice", 5}, {"rfatca", 5}, {"prtn", 14}, {"f1", 13}, {"f2", 13}, {"f3", 13},
                             {"f4", 13}, {"f5", 13}, {"f6", 13}, {"f7", 14}, {"f8", 13}, {"f9", 13},
                             {"f10", 13}, {"f11", 13}, {"f13", 13}, {"f14", 13}, {"f15a", 2}, {"f16a", 15},
                             {"f17a", 13}}));
    tables.append(workTable("IRS_1099MISC", "1099MISC", "F1099-MISC",
                            {{"r2notice", 5}, {"rfatca", 5}, {"f1", 13}, {"f2", 13}, {"f3", 13}, {"f4", 13},
                             {"f5", 13}, {"f6", 13}, {"f7", 13}, {"f8", 13}, {"f9_bit", 5}, {"f10", 13},
                             {"f13", 13}, {"f14", 13}, {"f15a", 13}, {"f15b", 13}, {"f16a", 13}, {"f17a", 2},
                             {"f17aNum", 15}, {"f18a", 13}, {"f16b", 13}, {"f17b", 2}, {"f17bNum", 15},
                             {"f18b", 13}}));
    tables.append(workTable("IRS_1099R", "1099R", "F1099-R",
                            {{"f1", 13}, {"f2a", 13}, {"f2b1_bit", 5}, {"f2b2_bit", 5}, {"f3", 13}, {"f4", 13},
                             {"f5", 13}, {"f6", 13}, {"f7a", 1}, {"f7b_bit", 5}, {"f8a", 13}, {"F8b", 2},
                             {"f9a", 2}, {"f9b", 13}, {"f10", 13}, {"f11", 4}, {"f12a", 13}, {"f13a", 2},
                             {"f13aNum", 15}, {"f12b", 13}, {"f13b", 2}, {"f13bNum", 15}, {"f14a", 13},
                             {"f15a", 13}, {"f16a", 15}, {"f17a", 13}, {"f14b", 13}, {"f15b", 13}, {"f16b", 15},
                             {"f17b", 13}}));
    tables.append(workTable("IRS_1099S", "1099S", "F1099-S",
                            {{"f1_date", 10}, {"f2", 13}, {"f3", 39}, {"f4_bit", 5}, {"f5", 13}}));
    tables.append(tableSSAW2());
}
