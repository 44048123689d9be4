#pragma once

#include <QList>
#include <QPointF>
#include <QString>

#include <memory>

#include "Listing.h"
#include "ReportRequest.h"

// What a layout prints on.
enum class FacePaper {
    Preprinted,   // "pre": the data alone, moved by the run's alignment
    Blank,        // "lazer": lines, captions, copy legend and data; no alignment
};

// How a layout puts the records of its query on sheets.
enum class Arrangement {
    Bands,        // perSheet records a sheet in query order, one band each
    Slots,        // one record a sheet, drawn on each of the listed copy faces
    Single,       // one record a sheet (the transmittals)
    Listing,      // a title, column heads and rows over pages
};

// One copy face of a slots layout and where its body stands on the sheet.
struct FaceSlot {
    QString face;
    QPointF origin;
};

// One layout file name of the print jobs and the reports: the face or listing it
// draws, the paper, the arrangement and the query it reads.
struct FaceLayout {
    QString fileName;         // "rpt99misc_b_lazer.rpt"
    QString formKey;          // "1099MISC": its print query and TIN columns; empty for listings
    QString source;           // the saved query or table read: "TempPrint99MISC", "TempPrint1096"
    QString order;            // the order its rows are read in, where the source has none: "SSN"
    QString table;            // the table whose columns the source has: "Print99MISC"
    QString payerTin;         // the column "@payerTin" reads: "FEDERALID", "E_FEDID"
    QString recipientTin;     // the columns "@recipientTin" reads: the TIN in full, "R_SSN",
    QString recipientMask;    // and its masked copy, "R_FULLNAME"; empty where the form has none
    FacePaper paper = FacePaper::Preprinted;
    Arrangement arrangement = Arrangement::Bands;
    QString face;             // bands, single
    int perSheet = 1;         // bands
    QList<FaceSlot> slots;    // slots
    bool recipientCopy = false;   // Forms2 prints the recipient's TIN masked
    std::shared_ptr<const Listing> listing;

    // Every face file the layout draws.
    QStringList faceNames() const;
};

// The table of layout names: each file name the print jobs and reports run, in both
// folders, to what the engine draws. A new form costs its faces and its rows here.
class FaceRegistry {
public:
    // The program's layouts.
    static const FaceRegistry& standard();

    explicit FaceRegistry(QList<FaceLayout> layouts);

    const QList<FaceLayout>& layouts() const { return m_layouts; }
    // The layout a runner opens for a file name in a folder, the name compared without
    // regard to case; null when there is none (always for ReportFolder::None, which
    // leaves the bare file name).
    const FaceLayout* find(ReportFolder folder, const QString& fileName) const;

    // Rows of a form's layouts: its print query is "Temp" + its print table, or the
    // transmittal print table itself.
    static FaceLayout bands(const char* fileName, const char* formKey, FacePaper paper, const char* face,
                            int perSheet, bool recipientCopy);
    static FaceLayout slots(const char* fileName, const char* formKey, FacePaper paper,
                            QList<FaceSlot> slots, bool recipientCopy);
    static FaceLayout single(const char* fileName, const char* formKey, const char* face);
    // The five layouts of a form whose faces are `face` + "_A", "_B" and "_C": Copy A
    // only on the red form, data alone; Copies B and C on pre-printed forms or blank
    // paper; `perSheet` forms a sheet. The report names are "rpt" + `code` + "_" + copy
    // + "_pre.rpt" or "_lazer.rpt" ("98e": rpt98e_b_lazer.rpt).
    static void addCopies(QList<FaceLayout>& layouts, const char* code, const char* formKey, const char* face,
                          int perSheet);

private:
    QList<FaceLayout> m_layouts;
};
