#pragma once

class QWidget;
class frm1095C;

// Where the 1095-C screen's boxes sit, laid out like the paper form: the top strip with
// the VOID and CORRECTED marks, the three tab pages and their containers (Part I and the
// Part II grid; the self-insured mark and lines 17-22; lines 23-34), the bottom strip with
// the record buttons and notices, and the hidden key and work boxes.
class ScreenLayout1095C {
public:
    static void build(frm1095C& s);

private:
    static QWidget* partOneTwo(frm1095C& s);
};
