#pragma once

#include <QLineF>
#include <QList>
#include <QPageLayout>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <optional>

// How a box prints its value.
enum class BoxFormat {
    Text,     // the staged text as it stands
    Amount,   // a number with two decimals, no "$" and no commas; zero prints blank
};

// One data box of a face: where a value of the record stands.
struct FaceBox {
    // Print-query columns whose values are joined by a blank, or one role:
    // "@recipientTin" (the TIN, or its masked copy on masked recipient copies) or
    // "@payerTin".
    QStringList sources;
    QRectF rect;                          // twips from the body's top-left corner
    Qt::Alignment align = Qt::AlignLeft;  // left, right or centre
    int lines = 1;                        // a box of more lines wraps its text
    BoxFormat format = BoxFormat::Text;
    qreal size = 10;                      // points of the data font
};

// A ruled line of blank paper; its pen width in twips.
struct FaceRule {
    QLineF line;
    qreal pen = 10;
};

// A fixed text of blank paper: form name, year, OMB number, box numbers and captions,
// the copy caption and its legend. It wraps at its rect's width.
struct FaceText {
    QString text;
    QRectF rect;
    qreal size = 6;                       // points
    bool bold = false;
    Qt::Alignment align = Qt::AlignLeft;
};

// A report face: one copy of a form as a description of its boxes and, for blank paper,
// its lines and captions. Lengths are twips, x to the right and y down from the body's
// top-left corner. Faces are JSON files under resources/layouts; a face may include
// shared blocks of other files, moved by an offset, with the column prefixes of their
// sources and words of their captions renamed:
//   "include": [{"face": "info_left_column", "at": [0, 300],
//                "sources": {"P_": "C_"}, "words": {"PAYER'S": "CREDITOR'S"}}]
// Data prints in a 10-point font unless the face says "dataSize" (for its boxes and
// those of its blocks) or a box says "size".
struct Face {
    QString name;                         // the file's base name, "1099MISC_B"
    QPageLayout::Orientation orientation = QPageLayout::Portrait;   // on Letter paper
    QSizeF size;                          // the body
    QPointF margins;                      // left and top margin when a run sets none
    qreal dataSize = 10;                  // points of the data font of a box without a size of its own
    qreal gh1 = 500;                      // section heights around each body of a band
    qreal gf1 = 460;
    QList<FaceBox> boxes;
    QList<FaceRule> rules;                // blank paper only
    QList<FaceText> texts;                // blank paper only
    QList<FaceText> copy;                 // blank paper only: copy caption and legend

    // Letter paper in the face's orientation, without margins: twips count from the
    // paper's corner.
    QPageLayout pageLayout() const;

    // The face of that name from the program's layouts; none, with the reason in
    // `why`, when it is missing or cannot be read.
    static std::optional<Face> load(const QString& name, QString* why = nullptr);
    // A face from its JSON text; `name` names it in messages. Included blocks are read
    // with load().
    static std::optional<Face> fromJson(const QString& name, const QByteArray& json, QString* why = nullptr);
};
