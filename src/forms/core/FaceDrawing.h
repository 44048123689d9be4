#pragma once

#include <QList>
#include <QLine>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QStringList>

#include "PaperFace.h"

class QWidget;
class TwipsLayout;

// Draws a screen's paper face (PaperFace) once its layout is made: its ground, the inks
// and faces of its controls, its cells' borders in the grid's ink (or none where the form's
// rules draw the grid), and its rules: on a screen laid out at its twips, by that layout,
// each rule at its end points, round its box's cell or between the places of the controls
// beside it, and the grid as the borders of the cells the places make (PaperFace::cells);
// elsewhere laid out again whenever the boxes they run along move. It stays on the screen
// as its child, so what a screen draws is read from the screen itself.
class FaceDrawing : public QObject {
    Q_OBJECT
public:
    // Draws `face` on `screen`, whose layout holds every control already; its rules and its
    // grid laid out by `atTwips` where the screen is laid out at its twips, the grid's
    // cells those of `gridBoxes`.
    static FaceDrawing* draw(QWidget& screen, PaperFace face, TwipsLayout* atTwips = nullptr,
                             const QStringList& gridBoxes = {});
    // The face drawn on a screen; null for a screen that draws none.
    static const FaceDrawing* of(const QWidget& screen);

    // Marks a widget of a screen as a cell of its paper form: a box's frame, a block of
    // captions between rules. The rules the twips give along a box's cell run along it.
    static void markCell(QWidget* cell);
    // The cell a control stands in (the control itself when it is one); null outside one.
    static QWidget* cellOf(QWidget* control, const QWidget* screen);

    const PaperFace& face() const { return m_face; }
    QWidget& screen() const { return m_screen; }
    // Where rule `index` of the face is drawn, in the screen's coordinates: its pixels from
    // end to end (a rule drawn round a cell: the cell's outline, its top left and bottom
    // right pixels); null while it is not drawn.
    QRect drawnRule(qsizetype index) const;
    // The widget that draws rule `index`.
    QWidget* ruleWidget(qsizetype index) const;
    // On a screen laid out at its twips: the cells of its grid (and those its rules round
    // their boxes run round), and where the cell that holds `box` is drawn, in the screen's
    // coordinates: its outline's top left and bottom right pixels; null outside a cell.
    const QList<PaperCell>& cells() const { return m_cells; }
    QRect drawnCell(const QString& box) const;
    // The lines of its grid, each by its end points, and where each is drawn.
    const QList<PaperRule>& gridLines() const { return m_gridRules; }
    QRect drawnGridLine(qsizetype index) const;
    // Lays the rules out again on the boxes as they stand now.
    void place();
    // The rules stand where the boxes stand now: no move of a box is waiting to lay them out
    // again (a move lays them out once the event loop next runs).
    bool placed() const { return !m_pending; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    FaceDrawing(QWidget& screen, PaperFace face, TwipsLayout* atTwips, const QStringList& gridBoxes);
    void drawInks();
    void drawCells();
    void makeRules();
    // The grid and the rules laid out at the screen's twips.
    void makeRulesAtTwips();
    void watch(QWidget* widget);
    QWidget* control(const QString& name) const;
    // The controls a rule given without end points stands beside (the cell it runs round).
    QList<QWidget*> neighboursOf(const PaperRule& rule) const;
    // The widget that holds the cells of the places: the rules given by their end points
    // stand on it.
    QWidget* placesParent() const;

    QWidget& m_screen;
    PaperFace m_face;
    QPointer<TwipsLayout> m_atTwips;
    QList<QWidget*> m_rules;
    QStringList m_gridBoxes;
    QList<PaperCell> m_cells;
    QList<PaperRule> m_gridRules;
    QList<QWidget*> m_gridLines;
    mutable QHash<QString, QPointer<QWidget>> m_controls;
    bool m_placing = false;
    bool m_pending = false;
};
