#pragma once

#include <QLayout>
#include <QList>
#include <QPoint>
#include <QRect>

// A layout that stands each widget where a paper form's layout puts it: at its place in
// twips times one scale, the same for both directions, from the screen's logical DPI
// (1,440 twips to the inch). It lays out a band of the form (its client area, or a strip of
// it such as the row of its command buttons): its size is the band's times the scale, and
// any room its widget gives beyond that stays outside the form, right of it and below it.
// Rules of the form are laid out with the same scale, from their end points.
class TwipsLayout : public QLayout {
public:
    // Lays out `band`, in twips of the form; its top left corner stands at the layout's.
    explicit TwipsLayout(const QRect& band, QWidget* parent = nullptr);
    ~TwipsLayout() override;

    // `widget` at `place`, in twips of the form.
    void addAt(QWidget* widget, const QRect& place);
    // A control that shows a text (a label, a check box, a button) at `place`. A label
    // stands on one line where its place is one line of its print high, else wrapped
    // within its width. Where the text needs more room than the place gives (a screen's
    // print a little wider than the one the form was drawn for) the control takes that
    // room, away from the side its text is aligned to, rather than lose a letter.
    void addText(QWidget* text, const QRect& place);
    // `line` over the pixels a rule between `from` and `to` (twips of the form) runs
    // through, ends included, `width` pixels wide about them; a rule is across or upright.
    void addRule(QWidget* line, const QPoint& from, const QPoint& to, int width);
    // `outline` over the pixels a rule round `lines` runs through: the rectangle whose sides
    // are the lines at its left, top, right and bottom (twips of the form), ends included.
    void addOutline(QWidget* outline, const QRect& lines);

    const QRect& band() const { return m_band; }
    // The pixels one twip takes, across and down alike.
    double scale() const;
    // The pixels of a place in twips of the form, in the coordinates of the widget this
    // layout lays out, as the layout stands now.
    QRect pixels(const QRect& place) const;
    // The pixels a rule laid out here runs through, ends included, in those coordinates;
    // null for a widget that is no such rule.
    QRect rulePixels(const QWidget* line) const;
    // The pixels the sides of the rectangle `lines` fall in, as a rule round it is drawn:
    // its top left and bottom right pixels, in those coordinates.
    QRect linePixels(const QRect& lines) const;

    QSize sizeHint() const override;
    QSize minimumSize() const override;
    QSize maximumSize() const override;
    Qt::Orientations expandingDirections() const override;
    void setGeometry(const QRect& rect) override;
    // An item added without a place stands at the band's top left corner at its own size.
    void addItem(QLayoutItem* item) override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    int count() const override;

private:
    struct Placed {
        QLayoutItem* item;
        QRect twips;           // a place, or the line of a rule (From, To)
        int ruleWidth = 0;     // 0: a place
        QRect drawn;           // a rule's pixels, ends included
        bool text = false;     // a control that keeps its text whole
        bool outline = false;  // a rule round the rectangle of its lines
    };
    // The pixel edge a length of twips from the band's edge falls on.
    int edge(double twips) const;
    // The pixel a position in twips from the band's edge lies in.
    int pixelAt(double twips) const;
    void placeRule(Placed& rule) const;
    // The pixels a control that shows a text takes at its place.
    static QRect wholeText(QWidget& text, const QRect& place);

    QRect m_band;
    QList<Placed> m_items;
    QPoint m_origin;
};
