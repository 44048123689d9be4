#pragma once

// The recorded geometry of one control: its position and size in the form's own units.
class rObject {
public:
    int oHeight() const { return m_height; }
    void setOHeight(int vData) { m_height = vData; }
    int oWidth() const { return m_width; }
    void setOWidth(int vData) { m_width = vData; }
    int oTop() const { return m_top; }
    void setOTop(int vData) { m_top = vData; }
    int oLeft() const { return m_left; }
    void setOLeft(int vData) { m_left = vData; }

private:
    int m_height = 0;
    int m_width = 0;
    int m_top = 0;
    int m_left = 0;
};
