/*
 * Gathers the tables, fields and payer's key for one append from its run and form.
 */
#include "ImportAppendRun.h"

#include "ImportRun.h"
#include "ImportStatements.h"

// The flag comes from the form's bracketed tableName, not from returnTable().
ImportAppendRun::ImportAppendRun(DBObj& db, ImportRun& run, const ImportForm& form)
    : db(db), run(run), form(form), fields(form.staged), recipient(form.recipient), staging(form.stagingTable()),
      returns(form.returnTable()), flag(Bracket(form.tableName)), payer(run.payer.key)
{
}
