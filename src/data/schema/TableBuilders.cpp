#include "TableBuilders.h"

#include <exception>

#include "DBObj.h"
#include "DbError.h"
#include "JetErrors.h"
#include "TableDef.h"

namespace {

bool buildFromRegistry(DBObj& db, const SchemaRegistry& registry, const QString& name)
{
    const SchemaTable* table = registry.table(name);
    if (!table)
        throw DbError(JetError::ItemNotFound, QStringLiteral("Item not found in this collection."));
    TableDef def = table->Def;
    def.Name = name;    // the name exactly as TableExists looks for it
    return db.BuildTable(def);
}

// The trapped kind: any failure is false, shown nowhere.
bool buildQuietly(DBObj& db, const SchemaRegistry& registry, const QString& name)
{
    try {
        return buildFromRegistry(db, registry, name);
    } catch (const DbError&) {
        return false;
    } catch (const std::exception&) {
        return false;
    }
}

void appendTexts(TableDef& def, std::initializer_list<const char*> names, int size)
{
    for (const char* name : names)
        def.AppendTextField(QString::fromLatin1(name), size, false, true);
}

void appendDoubles(TableDef& def, std::initializer_list<const char*> names)
{
    for (const char* name : names)
        def.AppendDoubleField(QString::fromLatin1(name), false);
}

TableDef tempW3CreatorDef()
{
    TableDef def(QStringLiteral("TempW3"));
    def.AppendIntegerField(QStringLiteral("COMPFEDID"), false);
    appendTexts(def, {"CTRL_NO"}, 11);
    appendTexts(def, {"941_CHKBX", "MIL_CHKBX", "943_CHKBX", "CT1_CHKBX", "942_CHKBX", "MDGVT_CHKBX"}, 1);
    def.AppendIntegerField(QStringLiteral("TOT_FORMS"), false);
    appendTexts(def, {"ESTAB_NUM"}, 25);
    appendTexts(def, {"E_FEDID"}, 11);
    appendTexts(def, {"E_NAME"}, 50);
    appendTexts(def, {"E_ADDRLN1", "E_ADDRLN2", "E_CSZ"}, 30);
    appendTexts(def, {"OTHER_EIN"}, 11);
    appendDoubles(def, {"WAGES", "FEDTX_WH", "SS_WAGES", "SSTX_WH", "MED_WAGES", "MEDTX_WH", "SS_TIPS", "ALLOC_TPS",
                        "ADV_EIC", "DEP_BENF", "NON_PLAN", "DEF_COMP"});
    appendTexts(def, {"STATE_1"}, 2);
    appendTexts(def, {"STATE_LN1"}, 30);
    appendTexts(def, {"STATE_2"}, 2);
    appendTexts(def, {"STATE_LN2"}, 30);
    appendTexts(def, {"CONTACT_NAME"}, 40);
    appendTexts(def, {"PHONE", "FAX"}, 15);
    appendTexts(def, {"EMAIL"}, 30);
    appendTexts(def, {"NAMELIST"}, 50);
    appendTexts(def, {"BOX13"}, 30);
    appendDoubles(def, {"BOX15"});
    return def;
}

TableDef tempW3CCreatorDef()
{
    TableDef def(QStringLiteral("TempW3C"));
    def.AppendIntegerField(QStringLiteral("COMPFEDID"), false);
    def.AppendIntegerField(QStringLiteral("FORMCOUNT"), false);
    appendTexts(def, {"YR_CORR", "FORM_NAME"}, 5);
    appendTexts(def, {"E_NAME", "E_ADDRLN1", "E_ADDRLN2", "E_CSZ"}, 50);
    appendTexts(def, {"EST_NUM", "E_FEDID"}, 11);
    appendTexts(def, {"STATE_1"}, 2);
    appendTexts(def, {"E_ID_1"}, 15);
    appendTexts(def, {"941_CHKBX", "943_CHKBX", "CT1_CHKBX", "MLT_CHKBX", "HSHD_CHKBX", "MED_CHKBX", "218_CHKBX"}, 1);
    appendTexts(def, {"E_SSA"}, 15);
    appendTexts(def, {"E_INCOR_EIN"}, 11);
    appendTexts(def, {"E_INCOR_EST", "E_INCOR_SSA"}, 15);
    appendDoubles(def, {"WAGES", "FEDTX_WH", "SS_WAGES", "SSTX_WH", "MED_WAGES", "MEDTX_WH", "SS_TIPS", "ALLOC_TPS"});
    appendTexts(def, {"LBL_MISC_1", "LBL_MISC_2", "LBL_MISC_3"}, 15);
    appendDoubles(def, {"MISC_1", "MISC_2", "MISC_3", "STWGS_LN1", "STTX_LN1", "LOCWG_LN1", "LOCTX_LN1"});
    appendDoubles(def, {"CORR_WAGES", "CORR_TXWH", "CORR_SSWG", "CORR_SSTX", "CORR_MED", "CORR_MTAX", "CORR_SSTP",
                        "CORR_ALLO", "CORR_MSC1", "CORR_MSC2", "CORR_MSC3", "CORR_STWG", "CORR_STTX", "CORR_LCWG",
                        "CORR_LCTX"});
    appendDoubles(def, {"CHNG_WAGES", "CHNG_FDTX", "CHNG_SSWG", "CHNG_SSTX", "CHNG_MED", "CHNG_MTAX", "CHNG_SSTP",
                        "CHNG_ALLO", "CHNG_MSC1", "CHNG_MSC2", "CHNG_MSC3", "CHNG_STWG", "CHNG_STTX", "CHNG_LCWG",
                        "CHNG_LCTX"});
    appendTexts(def, {"DESC1", "DESC2"}, 50);
    appendTexts(def, {"ADJ_YES", "ADJ_NO"}, 1);
    def.AppendDateField(QStringLiteral("DATEFILED"), true);
    appendTexts(def, {"CONTACT_NAME"}, 50);
    appendTexts(def, {"PHONE", "FAX"}, 15);
    appendTexts(def, {"EMAIL"}, 30);
    return def;
}

TableDef temp1096CreatorDef()
{
    TableDef def(QStringLiteral("Temp1096"));
    def.AppendIntegerField(QStringLiteral("COMPFEDID"), false);
    appendTexts(def, {"FEDERALID"}, 11);
    appendTexts(def, {"P_NAME"}, 50);
    appendTexts(def, {"P_ADDRLN1", "P_CSZ", "P_CONTACT"}, 40);
    appendTexts(def, {"P_PHONE"}, 15);
    appendTexts(def, {"P_SSN"}, 11);
    def.AppendIntegerField(QStringLiteral("totCount"), false);
    appendDoubles(def, {"FEDTAX", "TotalAmt"});
    appendTexts(def, {"CHKFINAL"}, 1);
    appendTexts(def, {"W2G", "1098", "1098E", "1098T", "1099A", "1099B", "1099C", "1099DIV", "1099G", "1099INT",
                      "1099LTC", "1099MISC", "1099MSA", "1099OID", "1099PATR", "1099R", "1099S", "5498", "5498MSA"},
                1);
    return def;
}

TableDef printW2CreatorDef()
{
    TableDef def(QStringLiteral("PrintW2"));
    appendTexts(def, {"FEDERALID"}, 11);
    appendTexts(def, {"E_NAME", "E_ADDRLN1", "E_CSZ"}, 50);
    appendTexts(def, {"CONTR_NO"}, 15);
    appendTexts(def, {"EE_FULL"}, 70);
    appendTexts(def, {"EE_ADDR1", "EMP_CITY"}, 50);
    appendTexts(def, {"EE_SSN"}, 11);
    appendDoubles(def, {"WAGES", "FEDTX_WH", "SS_WAGES", "SSTX_WH", "MED_WAGES", "MEDTX_WH", "SS_TIPS", "ALLOC_TIPS",
                        "ADV_EIC", "DEP_BENF", "NON_AMT", "BEN_BX1"});
    appendTexts(def, {"BX13_COD1"}, 2);
    appendTexts(def, {"BX13_AMT1"}, 20);
    appendTexts(def, {"BX13_COD2"}, 2);
    appendTexts(def, {"BOX13_LN2"}, 20);
    appendTexts(def, {"BX13_COD3"}, 2);
    appendTexts(def, {"BOX13_LN3", "OTH_LN1", "OTH_LN2", "OTH_LN3"}, 20);
    appendTexts(def, {"STAT_EE", "DECEASED", "PEN_PLN", "LEG_REP", "DEF_COMP"}, 1);
    appendTexts(def, {"STATE_LN1"}, 2);
    appendTexts(def, {"E_ID_LN1"}, 30);
    appendTexts(def, {"STATE_LN2"}, 2);
    appendTexts(def, {"E_ID_LN2"}, 30);
    appendDoubles(def, {"STWGS_LN1", "STWGS_LN2", "STTX_LN1", "STTX_LN2"});
    appendTexts(def, {"LOC_LN1", "LOC_LN2"}, 15);
    appendDoubles(def, {"LOCWG_LN1", "LOCWG_LN2", "LOCTX_LN1", "LOCTX_LN2"});
    return def;
}

} // namespace

bool CreateStateID(DBObj& db, const SchemaRegistry& registry)
{
    return buildFromRegistry(db, registry, QStringLiteral("StateID"));
}

bool CreateFilingDeadlines(DBObj& db, const SchemaRegistry& registry)
{
    return buildFromRegistry(db, registry, QStringLiteral("FilingDeadlines"));
}

bool CreateEfileLog(DBObj& db, const SchemaRegistry& registry)
{
    return buildFromRegistry(db, registry, QStringLiteral("EfileLog"));
}

bool CreateIRSPostal(DBObj& db, const SchemaRegistry& registry)
{
    return buildFromRegistry(db, registry, QStringLiteral("IRS_Postal"));
}

bool CreateEfileAccount(DBObj& db, const SchemaRegistry& registry)
{
    return buildQuietly(db, registry, QStringLiteral("EfileAccount"));
}

bool Createy15W2C(DBObj& db, const SchemaRegistry& registry)
{
    return buildQuietly(db, registry, QStringLiteral("y15W2C"));
}

bool Create1095B2(DBObj& db, const SchemaRegistry& registry)
{
    return buildQuietly(db, registry, QStringLiteral("1095B2"));
}

bool CreatePrint1095B2(DBObj& db, const SchemaRegistry& registry)
{
    return buildQuietly(db, registry, QStringLiteral("Print1095B2"));
}

bool Create1095C2(DBObj& db, const SchemaRegistry& registry)
{
    return buildQuietly(db, registry, QStringLiteral("1095C2"));
}

bool CreatePrint1095C2(DBObj& db, const SchemaRegistry& registry)
{
    return buildQuietly(db, registry, QStringLiteral("Print1095C2"));
}

bool CreateIRS1098(DBObj& db, const SchemaRegistry& registry)
{
    return buildQuietly(db, registry, QStringLiteral("IRS_1098"));
}

bool CreateIRS1098T(DBObj& db, const SchemaRegistry& registry)
{
    return buildQuietly(db, registry, QStringLiteral("IRS_1098T"));
}

bool CreateIRS1099B(DBObj& db, const SchemaRegistry& registry)
{
    return buildQuietly(db, registry, QStringLiteral("IRS_1099B"));
}

bool CreateIRS1099C(DBObj& db, const SchemaRegistry& registry)
{
    return buildQuietly(db, registry, QStringLiteral("IRS_1099C"));
}

bool CreateIRS1099DIV(DBObj& db, const SchemaRegistry& registry)
{
    return buildQuietly(db, registry, QStringLiteral("IRS_1099DIV"));
}

bool CreateIRS1099INT(DBObj& db, const SchemaRegistry& registry)
{
    return buildQuietly(db, registry, QStringLiteral("IRS_1099INT"));
}

bool CreateIRS1099MISC(DBObj& db, const SchemaRegistry& registry)
{
    return buildQuietly(db, registry, QStringLiteral("IRS_1099MISC"));
}

bool CreateIRS1099R(DBObj& db, const SchemaRegistry& registry)
{
    return buildQuietly(db, registry, QStringLiteral("IRS_1099R"));
}

bool CreateIRS1099S(DBObj& db, const SchemaRegistry& registry)
{
    return buildQuietly(db, registry, QStringLiteral("IRS_1099S"));
}

bool CreateSSAW2(DBObj& db, const SchemaRegistry& registry)
{
    return buildQuietly(db, registry, QStringLiteral("SSA_W2"));
}

bool CreateTempW3(DBObj& db)
{
    return db.BuildTable(tempW3CreatorDef());
}

bool CreateTempW3C(DBObj& db)
{
    return db.BuildTable(tempW3CCreatorDef());
}

bool CreateTemp1096(DBObj& db)
{
    return db.BuildTable(temp1096CreatorDef());
}

bool CreatePrintW2(DBObj& db)
{
    return db.BuildTable(printW2CreatorDef());
}
