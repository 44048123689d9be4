/*
 * Converts C strings to a QStringList, keeping their order and any duplicates.
 */
#include "Latin1Names.h"

QStringList Latin1Names(std::initializer_list<const char*> names)
{
    QStringList list;
    list.reserve(qsizetype(names.size()));
    for (const char* name : names)
        list.append(QString::fromLatin1(name));
    return list;
}
