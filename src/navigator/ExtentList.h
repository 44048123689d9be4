#pragma once

#include <QListWidget>

// A list whose lines reach to the right as far as its horizontal extent, in pixels, and
// no further: a line wider than the extent is cut at it, and the list scrolls only where
// it is narrower than its extent. Until an extent is set each line is as wide as its
// text.
class ExtentList : public QListWidget {
public:
    explicit ExtentList(QWidget* parent = nullptr);

    void setHorizontalExtent(int pixels);
    int horizontalExtent() const { return m_extent; }

private:
    int m_extent = 0;
};
