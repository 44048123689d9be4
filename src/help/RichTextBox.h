#pragma once

#include <QLabel>
#include <QTextDocument>

#include "TextEmphasis.h"

// Sets the phrases of an emphasised text off in a document: each at its first
// occurrence, bold, bold red, red or italic. The document ends with no selection.
void ApplyEmphasis(QTextDocument& document, const EmphasizedText& text);

// A read-only rich-text box that grows with its text: a step of the tutorial, a
// paragraph of a notice. Nothing in it can be selected, so no selection ever stays.
class RichTextBox : public QLabel {
    Q_OBJECT
public:
    explicit RichTextBox(QWidget* parent = nullptr);

    void setEmphasizedText(const EmphasizedText& text);
    // The formatted text as shown.
    const QTextDocument& document() const { return m_document; }
    QString plainText() const { return m_document.toPlainText(); }

private:
    QTextDocument m_document;
};
