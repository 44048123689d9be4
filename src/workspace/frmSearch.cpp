/*
 * Puts the search window together in its constructor: controls first, then their layouts, then the
 * window's size, and last the links from the two buttons to their slots. Closing it also destroys
 * the object, so it lives no longer than it is open.
 */
#include "frmSearch.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "EntryGuard.h"
#include "FixedWindowSize.h"

frmSearch::frmSearch(QWidget* parent)
    : QWidget(parent, FixedDialogFlags())
{
    setObjectName(QStringLiteral("frmSearch"));
    // Qt deletes the window once a close is accepted, so it has to be created with new, and a
    // plain pointer kept to it dangles after the close.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Search Tax Transaction"));

    cboSort = new QComboBox(this);
    cboSort->setObjectName(QStringLiteral("cboSort"));
    txtSearch = new QLineEdit(this);
    txtSearch->setObjectName(QStringLiteral("txtSearch"));
    EntryGuard::AsTyped(*txtSearch);
    fraLists = new QGroupBox(QStringLiteral("Lists"), this);
    fraLists->setObjectName(QStringLiteral("fraLists"));
    optTop = new QRadioButton(QStringLiteral("Top List"), fraLists);
    optTop->setObjectName(QStringLiteral("optTop"));
    optBottom = new QRadioButton(QStringLiteral("Bottom List"), fraLists);
    optBottom->setObjectName(QStringLiteral("optBottom"));
    // The two radio buttons share the group box as parent, so checking one clears the other; this
    // start value means one of them is chosen from the beginning.
    optTop->setChecked(true);
    cmdSearch = new QPushButton(QStringLiteral("Search"), this);
    cmdSearch->setObjectName(QStringLiteral("cmdSearch"));
    cmdClose = new QPushButton(QStringLiteral("Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));

    auto* lists = new QVBoxLayout(fraLists);
    lists->addWidget(optTop);
    lists->addWidget(optBottom);
    auto* fields = new QGridLayout;
    fields->addWidget(new QLabel(QStringLiteral("Search by:"), this), 0, 0);
    fields->addWidget(cboSort, 0, 1);
    fields->addWidget(txtSearch, 1, 0, 1, 2);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(cmdSearch);
    buttons->addWidget(cmdClose);
    buttons->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(fields, 1);
    layout->addWidget(fraLists);
    layout->addLayout(buttons);

    FixWindowSizeToContents(*this);

    connect(cmdSearch, &QPushButton::clicked, this, &frmSearch::cmdSearch_Click);
    connect(cmdClose, &QPushButton::clicked, this, &frmSearch::cmdClose_Click);
}

void frmSearch::cmdSearch_Click()
{
}

void frmSearch::cmdClose_Click()
{
    // The deletion that follows a close is left to the event loop, so this slot still returns into
    // a live object.
    close();
}
