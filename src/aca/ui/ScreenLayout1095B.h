#pragma once

class QWidget;
class frm1095B;

// Where the 1095-B screen's boxes sit, laid out like the paper form: Parts I to III on
// the first tab (the holder with line 8 and the SHOP identifier, the employer, the
// issuer), covered lines 23-28 on the second and 29-40 on the third, inside the frame
// the health screens share.
class ScreenLayout1095B {
public:
    static void build(frm1095B& s);

private:
    static QWidget* partsOneToThree(frm1095B& s);
};
