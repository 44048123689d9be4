#include "RichTextBox.h"

#include <QTextCharFormat>
#include <QTextCursor>

void ApplyEmphasis(QTextDocument& document, const EmphasizedText& text)
{
    document.setPlainText(text.text);
    for (const Emphasis& mark : text.marks) {
        const QTextCursor found = document.find(mark.phrase, 0, QTextDocument::FindCaseSensitively);
        if (found.isNull())
            continue;
        QTextCharFormat format;
        switch (mark.style) {
        case EmphasisStyle::Bold:
            format.setFontWeight(QFont::Bold);
            break;
        case EmphasisStyle::BoldRed:
            format.setFontWeight(QFont::Bold);
            format.setForeground(QColor(255, 0, 0));
            break;
        case EmphasisStyle::Red:
            format.setForeground(QColor(255, 0, 0));
            break;
        case EmphasisStyle::Italic:
            format.setFontItalic(true);
            break;
        }
        QTextCursor selection(found);
        selection.mergeCharFormat(format);
    }
}

RichTextBox::RichTextBox(QWidget* parent)
    : QLabel(parent)
{
    setWordWrap(true);
    setTextFormat(Qt::RichText);
    setTextInteractionFlags(Qt::NoTextInteraction);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void RichTextBox::setEmphasizedText(const EmphasizedText& text)
{
    m_document.setDefaultFont(font());
    ApplyEmphasis(m_document, text);
    setText(m_document.toHtml());
}
