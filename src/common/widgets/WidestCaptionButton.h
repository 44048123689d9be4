#pragma once

#include <QPushButton>
#include <QStringList>

// A button whose caption is its state (Select All / Deselect All): it asks for the room
// of the widest of its captions, so the window around it keeps its size and the controls
// beside it stay where they are whichever caption it shows.
class WidestCaptionButton : public QPushButton {
public:
    WidestCaptionButton(const QStringList& captions, QWidget* parent);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

private:
    QStringList m_captions;
};
