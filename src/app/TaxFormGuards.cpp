#include "TaxFormGuards.h"

#include <QString>

#include "DBObj.h"
#include "DbError.h"
#include "RecordSet.h"

bool HasAnyPayer(DBObj& db)
{
    try {
        RecordSet snap;
        if (!db.OpenSnap(snap, QStringLiteral("SELECT COMPANYID FROM COMPANY LIMIT 1;")))
            return false;
        const bool any = !snap.IsEOF();
        db.CloseSnap(snap);
        return any;
    } catch (const DbError&) {
        return false;
    }
}

void ClearPlaceholderNames(DBObj&)
{
}
