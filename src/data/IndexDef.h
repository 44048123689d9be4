#pragma once

#include <QString>
#include <QStringList>

// One index of a table description: its name, its columns in key order, and whether
// it is the table's primary key and unique.
struct IndexDef {
    QString Name;
    QStringList Fields;
    bool Primary = false;
    bool Unique = false;
    // Text fields the index orders exactly, case included (COLLATE BINARY), rather than
    // as their column compares them.
    QStringList BinaryFields = {};
};
