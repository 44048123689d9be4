#pragma once

#include <QLabel>

// A label that answers a click: the links of the guidance windows (blue, with the
// hand cursor while the pointer is over them) and the quick-help panel's picture and
// caption.
class ClickableLabel : public QLabel {
    Q_OBJECT
public:
    explicit ClickableLabel(const QString& text = {}, QWidget* parent = nullptr);

    // Blue (bold and underlined where asked), with the hand cursor.
    void makeLink(bool underlined = false, bool bold = false);

Q_SIGNALS:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool m_pressed = false;
};
