#pragma once

#include <QList>
#include <QString>

// A text of a rich-text box with the phrases set off in it. Each phrase is found at its
// first occurrence in the text (case-sensitive) and formatted there.

enum class EmphasisStyle {
    Bold,
    BoldRed,       // bold in RGB 255, 0, 0
    Italic,
    Red,
};

struct Emphasis {
    QString phrase;
    EmphasisStyle style = EmphasisStyle::Bold;
};

struct EmphasizedText {
    QString text;
    QList<Emphasis> marks;    // applied in this order
};

// A rich-text box of a window, by the box's name.
struct NamedText {
    QString boxName;
    EmphasizedText body;
};
