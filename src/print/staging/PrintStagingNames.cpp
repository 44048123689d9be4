/*
 * Ties each form type's literal key to the staging code that all form types share. The staging
 * functions go through one helper, which puts the key into a copy of the caller's context and
 * hands that to PrintStaging. The void-row functions look up the form's PrintForms row instead and
 * pass it to a shared filler function. No state is kept between calls, and each result is the
 * shared function's own bool, returned unchanged.
 */
#include "PrintStagingNames.h"

#include "PrintFillerRows.h"
#include "PrintForms.h"
#include "PrintStaging.h"

namespace {

// Overwrites the form key on a copy, so whatever formKey the caller left in the context has no
// effect and the caller's object stays as it was. The key of the return passes through untouched,
// pseudo keys included, and the meaning of "98" or "99" is settled in stagePrintLine.
bool stageAs(DBObj& db, const char* formKey, const PrintContext& context, const PrintReturnKey& key)
{
    // The context is a const reference that a job may use again for its next line, so the key is
    // set on a local copy; the other fields, such as the payer and the options, travel along as
    // given.
    PrintContext line = context;
    line.formKey = QString::fromLatin1(formKey);
    return PrintStaging(db).stagePrintLine(line, key);
}

// Gives a reference to the form's row, not a copy. The key must have a row in PrintForms, because
// the pointer that byKey returns is dereferenced at once; a new InsertVoid function therefore
// needs its row in place first.
const PrintForm& formOf(const char* formKey)
{
    return *PrintForms::byKey(QString::fromLatin1(formKey));
}

} // namespace

// A context that arrives with formKey "1099R" is still staged as "W2" here, because the function
// called decides the form and not the context.
bool StagePrintW2(DBObj& db, const PrintContext& context, const PrintReturnKey& key)
{
    return stageAs(db, "W2", context, key);
}

// W2C has only this staging step: no void-row function below takes its key.
bool StagePrintW2C(DBObj& db, const PrintContext& context, const PrintReturnKey& key)
{
    return stageAs(db, "W2C", context, key);
}

bool StagePrintW2G(DBObj& db, const PrintContext& context, const PrintReturnKey& key)
{
    return stageAs(db, "W2G", context, key);
}

bool StagePrint1099A(DBObj& db, const PrintContext& context, const PrintReturnKey& key)
{
    return stageAs(db, "1099A", context, key);
}

bool StagePrint1099B(DBObj& db, const PrintContext& context, const PrintReturnKey& key)
{
    return stageAs(db, "1099B", context, key);
}

bool StagePrint1099C(DBObj& db, const PrintContext& context, const PrintReturnKey& key)
{
    return stageAs(db, "1099C", context, key);
}

bool StagePrint1099CAP(DBObj& db, const PrintContext& context, const PrintReturnKey& key)
{
    return stageAs(db, "1099CAP", context, key);
}

bool StagePrint1099DIV(DBObj& db, const PrintContext& context, const PrintReturnKey& key)
{
    return stageAs(db, "1099DIV", context, key);
}

bool StagePrint1099G(DBObj& db, const PrintContext& context, const PrintReturnKey& key)
{
    return stageAs(db, "1099G", context, key);
}

bool StagePrint1099INT(DBObj& db, const PrintContext& context, const PrintReturnKey& key)
{
    return stageAs(db, "1099INT", context, key);
}

bool StagePrint1099LTC(DBObj& db, const PrintContext& context, const PrintReturnKey& key)
{
    return stageAs(db, "1099LTC", context, key);
}

bool StagePrint1099MISC(DBObj& db, const PrintContext& context, const PrintReturnKey& key)
{
    return stageAs(db, "1099MISC", context, key);
}

bool StagePrint1099MSA(DBObj& db, const PrintContext& context, const PrintReturnKey& key)
{
    return stageAs(db, "1099MSA", context, key);
}

bool StagePrint1099OID(DBObj& db, const PrintContext& context, const PrintReturnKey& key)
{
    return stageAs(db, "1099OID", context, key);
}

bool StagePrint1099PATR(DBObj& db, const PrintContext& context, const PrintReturnKey& key)
{
    return stageAs(db, "1099PATR", context, key);
}

bool StagePrint1099Q(DBObj& db, const PrintContext& context, const PrintReturnKey& key)
{
    return stageAs(db, "1099Q", context, key);
}

bool StagePrint1099R(DBObj& db, const PrintContext& context, const PrintReturnKey& key)
{
    return stageAs(db, "1099R", context, key);
}

bool StagePrint1099S(DBObj& db, const PrintContext& context, const PrintReturnKey& key)
{
    return stageAs(db, "1099S", context, key);
}

// The suffix is part of the key, which is written without a hyphen: "1098", "1098E" and "1098T"
// are passed on as three different strings, so a mix-up between neighbours still compiles and
// stages under the wrong form.
bool StagePrint1098(DBObj& db, const PrintContext& context, const PrintReturnKey& key)
{
    return stageAs(db, "1098", context, key);
}

bool StagePrint1098E(DBObj& db, const PrintContext& context, const PrintReturnKey& key)
{
    return stageAs(db, "1098E", context, key);
}

bool StagePrint1098T(DBObj& db, const PrintContext& context, const PrintReturnKey& key)
{
    return stageAs(db, "1098T", context, key);
}

bool StagePrint3921(DBObj& db, const PrintContext& context, const PrintReturnKey& key)
{
    return stageAs(db, "3921", context, key);
}

bool StagePrint3922(DBObj& db, const PrintContext& context, const PrintReturnKey& key)
{
    return stageAs(db, "3922", context, key);
}

// The plain 5498 also differs from 5498ESA and 5498MSA in its void rows: it has one function
// steered by secondForm, while the other two have a 98 and 99 pair.
bool StagePrint5498(DBObj& db, const PrintContext& context, const PrintReturnKey& key)
{
    return stageAs(db, "5498", context, key);
}

bool StagePrint5498ESA(DBObj& db, const PrintContext& context, const PrintReturnKey& key)
{
    return stageAs(db, "5498ESA", context, key);
}

bool StagePrint5498MSA(DBObj& db, const PrintContext& context, const PrintReturnKey& key)
{
    return stageAs(db, "5498MSA", context, key);
}

// Forms with an InsertVoidPrint function have a single entry for their void row, and secondForm
// picks its kind inside the shared function. The value is passed on as it comes, so this layer
// does not interpret any CheckValue state. No form has both this function and the 98 and 99 pair.
bool InsertVoidPrintW2(DBObj& db, CheckValue secondForm)
{
    return InsertVoidPrint(db, formOf("W2"), secondForm);
}

bool InsertVoidPrintW2G(DBObj& db, CheckValue secondForm)
{
    return InsertVoidPrint(db, formOf("W2G"), secondForm);
}

bool InsertVoidPrint1099B(DBObj& db, CheckValue secondForm)
{
    return InsertVoidPrint(db, formOf("1099B"), secondForm);
}

bool InsertVoidPrint1099DIV(DBObj& db, CheckValue secondForm)
{
    return InsertVoidPrint(db, formOf("1099DIV"), secondForm);
}

bool InsertVoidPrint1099INT(DBObj& db, CheckValue secondForm)
{
    return InsertVoidPrint(db, formOf("1099INT"), secondForm);
}

bool InsertVoidPrint1099MISC(DBObj& db, CheckValue secondForm)
{
    return InsertVoidPrint(db, formOf("1099MISC"), secondForm);
}

bool InsertVoidPrint1099OID(DBObj& db, CheckValue secondForm)
{
    return InsertVoidPrint(db, formOf("1099OID"), secondForm);
}

bool InsertVoidPrint1099R(DBObj& db, CheckValue secondForm)
{
    return InsertVoidPrint(db, formOf("1099R"), secondForm);
}

bool InsertVoidPrint5498(DBObj& db, CheckValue secondForm)
{
    return InsertVoidPrint(db, formOf("5498"), secondForm);
}

// Forms with a 98 and 99 pair take no secondForm. Both halves use the same PrintForms row, and the
// record number follows solely from which shared function is called, so the digits in the name and
// in the call must agree.
bool InsertVoid98Print1099A(DBObj& db)
{
    return InsertVoid98Print(db, formOf("1099A"));
}

// Differs from its 98 partner only in calling InsertVoid99Print; calling the 98 function here
// would give both filler rows the same record number.
bool InsertVoid99Print1099A(DBObj& db)
{
    return InsertVoid99Print(db, formOf("1099A"));
}

bool InsertVoid98Print1099C(DBObj& db)
{
    return InsertVoid98Print(db, formOf("1099C"));
}

bool InsertVoid99Print1099C(DBObj& db)
{
    return InsertVoid99Print(db, formOf("1099C"));
}

bool InsertVoid98Print1099CAP(DBObj& db)
{
    return InsertVoid98Print(db, formOf("1099CAP"));
}

bool InsertVoid99Print1099CAP(DBObj& db)
{
    return InsertVoid99Print(db, formOf("1099CAP"));
}

bool InsertVoid98Print1099G(DBObj& db)
{
    return InsertVoid98Print(db, formOf("1099G"));
}

bool InsertVoid99Print1099G(DBObj& db)
{
    return InsertVoid99Print(db, formOf("1099G"));
}

bool InsertVoid98Print1099LTC(DBObj& db)
{
    return InsertVoid98Print(db, formOf("1099LTC"));
}

bool InsertVoid99Print1099LTC(DBObj& db)
{
    return InsertVoid99Print(db, formOf("1099LTC"));
}

bool InsertVoid98Print1099MSA(DBObj& db)
{
    return InsertVoid98Print(db, formOf("1099MSA"));
}

bool InsertVoid99Print1099MSA(DBObj& db)
{
    return InsertVoid99Print(db, formOf("1099MSA"));
}

bool InsertVoid98Print1099PATR(DBObj& db)
{
    return InsertVoid98Print(db, formOf("1099PATR"));
}

bool InsertVoid99Print1099PATR(DBObj& db)
{
    return InsertVoid99Print(db, formOf("1099PATR"));
}

bool InsertVoid98Print1099Q(DBObj& db)
{
    return InsertVoid98Print(db, formOf("1099Q"));
}

bool InsertVoid99Print1099Q(DBObj& db)
{
    return InsertVoid99Print(db, formOf("1099Q"));
}

bool InsertVoid98Print1099S(DBObj& db)
{
    return InsertVoid98Print(db, formOf("1099S"));
}

bool InsertVoid99Print1099S(DBObj& db)
{
    return InsertVoid99Print(db, formOf("1099S"));
}

bool InsertVoid98Print1098(DBObj& db)
{
    return InsertVoid98Print(db, formOf("1098"));
}

bool InsertVoid99Print1098(DBObj& db)
{
    return InsertVoid99Print(db, formOf("1098"));
}

bool InsertVoid98Print1098E(DBObj& db)
{
    return InsertVoid98Print(db, formOf("1098E"));
}

bool InsertVoid99Print1098E(DBObj& db)
{
    return InsertVoid99Print(db, formOf("1098E"));
}

bool InsertVoid98Print1098T(DBObj& db)
{
    return InsertVoid98Print(db, formOf("1098T"));
}

bool InsertVoid99Print1098T(DBObj& db)
{
    return InsertVoid99Print(db, formOf("1098T"));
}

bool InsertVoid98Print3921(DBObj& db)
{
    return InsertVoid98Print(db, formOf("3921"));
}

bool InsertVoid99Print3921(DBObj& db)
{
    return InsertVoid99Print(db, formOf("3921"));
}

bool InsertVoid98Print3922(DBObj& db)
{
    return InsertVoid98Print(db, formOf("3922"));
}

bool InsertVoid99Print3922(DBObj& db)
{
    return InsertVoid99Print(db, formOf("3922"));
}

// From here on come the 5498 variants that use the pair; a change to the void rows of all 5498
// forms has to cover these four functions as well as InsertVoidPrint5498.
bool InsertVoid98Print5498ESA(DBObj& db)
{
    return InsertVoid98Print(db, formOf("5498ESA"));
}

bool InsertVoid99Print5498ESA(DBObj& db)
{
    return InsertVoid99Print(db, formOf("5498ESA"));
}

bool InsertVoid98Print5498MSA(DBObj& db)
{
    return InsertVoid98Print(db, formOf("5498MSA"));
}

bool InsertVoid99Print5498MSA(DBObj& db)
{
    return InsertVoid99Print(db, formOf("5498MSA"));
}
