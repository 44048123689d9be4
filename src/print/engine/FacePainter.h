#pragma once

#include <QFont>
#include <QList>
#include <QPointF>
#include <QString>
#include <QStringList>

#include "Face.h"
#include "FaceRegistry.h"

class QPainter;

// Draws a face: the one paint routine for printer, PDF and preview. The painter's unit
// is the twip. Captions are laid out once, when the painter is made; data texts are fitted
// to their boxes as they are drawn: a value wider than its box is drawn in a smaller data
// font that holds it within the box, never cut.
class FacePainter {
public:
    explicit FacePainter(Face face);

    const Face& face() const { return m_face; }

    // Draws one record with the body's top-left corner at `at`. `values` holds one raw
    // value per box, in box order; blank paper adds the lines, captions and copy legend.
    void paint(QPainter& painter, QPointF at, const QStringList& values, FacePaper paper) const;

    // A value as a box prints it: its lines and the point size they are drawn at.
    struct Fitted {
        QStringList lines;
        qreal points = 10;
    };
    // The lines a box prints for a value, formatted and wrapped into the box's lines, at
    // the box's data font or, where the whole value does not fit that way, at the largest
    // smaller size that holds every character of it inside the box.
    Fitted fitted(int box, const QString& value) const;
    QStringList fit(int box, const QString& value) const { return fitted(box, value).lines; }
    // How many characters one line of the box holds at its own data font.
    int lineCharacters(int box) const;

    // The data font: DejaVu Sans Mono, 10 pt (12 characters an inch) unless a box says
    // otherwise.
    static QFont dataFont(qreal points = 10);
    // A caption font: DejaVu Sans of that size in points.
    static QFont captionFont(qreal points, bool bold);

private:
    struct Line {
        QPointF at;       // the baseline's start, relative to the body
        QString text;
        int font = 0;     // index into m_fonts
    };

    void layOutTexts(const QList<FaceText>& texts, QList<Line>& into);
    int fontIndex(qreal points, bool bold);

    Face m_face;
    QList<QFont> m_fonts;
    QList<Line> m_blankLines;   // captions
    QList<Line> m_copyLines;    // copy caption and legend
    // The data font of one size and its measures.
    struct DataFont {
        qreal points = 10;
        QFont font;
        qreal charWidth = 120;
        qreal ascent = 150;
        qreal descent = 50;
        qreal lineSpacing = 230;
    };
    QList<DataFont> m_dataFonts;
    QList<int> m_boxFont;       // each box's index into m_dataFonts
};
