#pragma once

#include <QList>
#include <QStringList>

#include "DBObj.h"
#include "Face.h"
#include "RecordSet.h"

// The text of each box of `face` for every row `sql` reads, in box order, read before a
// bare drawing loop so that the loop draws only. A box's sources are joined by one blank;
// the two TIN roles read the columns given for them.
inline QList<QStringList> ReadFaceRows(DBObj& db, const Face& face, const QString& sql,
                                       const QString& recipientTinColumn, const QString& payerTinColumn)
{
    QList<QStringList> rows;
    RecordSet set;
    db.OpenSnap(set, sql);
    for (; !set.IsEOF(); set.MoveNext()) {
        QStringList values;
        for (const FaceBox& box : face.boxes) {
            QStringList parts;
            for (const QString& source : box.sources) {
                const QString column = source == QLatin1String("@recipientTin") ? recipientTinColumn
                                       : source == QLatin1String("@payerTin")   ? payerTinColumn
                                                                                 : source;
                parts.append(set.Value(column).toString());
            }
            values.append(parts.join(QLatin1Char(' ')).trimmed());
        }
        rows.append(values);
    }
    db.CloseSnap(set);
    return rows;
}
