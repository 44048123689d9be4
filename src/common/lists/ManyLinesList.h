#pragma once

#include <QListWidget>

// A list of returns, recipients or payers that the user chooses from by click, arrows
// and Space. Its lines begin with blanks, so the list's type-ahead would take the blank
// that Space types as a search and move the current line on after Space toggled it:
// here a blank starts no search and Space toggles the current line alone.
class ManyLinesList : public QListWidget {
public:
    using QListWidget::QListWidget;

    void keyboardSearch(const QString& search) override;
};
