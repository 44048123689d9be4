#pragma once

#include <QScrollArea>

class QLayout;

// The area a workspace screen's form lies in: a form taller than the screen scrolls up
// and down inside it. The form is let down to the least height its layout needs at the
// area's width before the area scrolls; the area asks for the width its form needs and,
// once laid out, for the height the form takes at the area's own width, so that a screen
// made narrower grows as tall as its captions then wrap to.
class FormScrollArea : public QScrollArea {
    Q_OBJECT
public:
    // Takes over a screen's layout, with every widget it places, as its form's.
    FormScrollArea(QWidget& screen, QLayout& formLayout);

    QSize sizeHint() const override;
    // As wide as the form's narrowest layout with room for the scroll bar, and only a few
    // lines high: a shorter screen scrolls.
    QSize minimumSizeHint() const override;
    // The least and the preferred height of the whole form in an area of the width.
    int leastHeight(int width) const;
    int preferredHeight(int width) const;

protected:
    // A new width changes the height the form takes (sizeHint): the layout holding the
    // area asks again.
    void resizeEvent(QResizeEvent* event) override;

private:
    int barRoom() const;
    int formWidth(int width) const;
};
