#pragma once

#include <QList>
#include <QStringList>

#include "RecordSet.h"
#include "ReportError.h"

// The records of one run in the order its layout reads them, each as the texts of the
// columns the layout draws, in the order the run chose them.
class RunRows {
public:
    virtual ~RunRows() = default;

    virtual qsizetype size() const = 0;
    // Records `first` to `first` + `count` - 1 (those of them there are) into `rows`;
    // false, with the reason in `error`, when they could not be read.
    virtual bool read(qsizetype first, qsizetype count, QList<QStringList>& rows, ReportError& error) = 0;
    // The memory that holds the records.
    virtual qint64 heldBytes() const = 0;
};

// The records of a snapshot of the layout's query, read in their order: what a printer
// or a PDF draws at once, while the print table still holds them.
class SnapshotRows : public RunRows {
public:
    // `columns`: the query's columns the layout draws, by position.
    SnapshotRows(RecordSet rows, QList<int> columns);

    qsizetype size() const override { return m_size; }
    bool read(qsizetype first, qsizetype count, QList<QStringList>& rows, ReportError& error) override;
    // Not measured: a snapshot serves a printer, which keeps no pages.
    qint64 heldBytes() const override { return 0; }

private:
    QStringList current() const;

    RecordSet m_rows;
    QList<int> m_columns;
    qsizetype m_size = 0;
    qsizetype m_position = 0;   // the record the set stands on
};
