#include "frmDeadlines.h"

#include <QHBoxLayout>
#include <QFontMetrics>
#include <QHeaderView>
#include <QStyle>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "FilingDeadlinesView.h"
#include "Prompter.h"
#include "RichTextBox.h"
#include "ScreenFonts.h"
#include "FixedWindowSize.h"
#include "TwipsGeometry.h"

frmDeadlines::frmDeadlines(QWidget* parent, DBObj& db, Prompter& prompter)
    : QWidget(parent, FixedDialogFlags())
    , m_db(db)
    , m_prompter(prompter)
{
    setObjectName(QStringLiteral("frmDeadlines"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Important Filing Deadlines"));

    grdDeadlines = new QTableWidget(this);
    grdDeadlines->setObjectName(QStringLiteral("grdDeadlines"));
    grdDeadlines->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdDeadlines->setSelectionMode(QAbstractItemView::NoSelection);
    grdDeadlines->setFocusPolicy(Qt::NoFocus);
    grdDeadlines->setTabKeyNavigation(false);
    grdDeadlines->verticalHeader()->hide();
    // The cells in Arial 8.25 point, the column heads in bold Arial 9 point.
    grdDeadlines->setFont(ScreenFonts::font(ScreenFace::Arial, 8.25));
    const QFont headerFont = ScreenFonts::font(ScreenFace::Arial, 9, true);
    grdDeadlines->horizontalHeader()->setFont(headerFont);
    grdDeadlines->verticalHeader()->setDefaultSectionSize(grdDeadlines->fontMetrics().height() + 6);
    grdDeadlines->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // The header is two text lines high: each caption wraps onto two lines.
    grdDeadlines->horizontalHeader()->setDefaultAlignment(Qt::Alignment(Qt::AlignCenter) | Qt::Alignment(Qt::TextWordWrap));
    grdDeadlines->horizontalHeader()->setFixedHeight(
        2 * QFontMetrics(headerFont).lineSpacing() + 2 * grdDeadlines->style()->pixelMetric(QStyle::PM_HeaderMargin));

    txtDeadlines = new RichTextBox(this);
    txtDeadlines->setObjectName(QStringLiteral("txtDeadlines"));
    lblTallyformNote = new QLabel(this);
    lblTallyformNote->setObjectName(QStringLiteral("lblTallyformNote"));
    lblTallyformNote->setWordWrap(true);
    cmdTallyformClose = new QPushButton(QStringLiteral("OK"), this);
    cmdTallyformClose->setObjectName(QStringLiteral("cmdTallyformClose"));

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdTallyformClose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grdDeadlines, 1);
    layout->addWidget(txtDeadlines);
    layout->addWidget(lblTallyformNote);
    layout->addLayout(buttons);

    connect(cmdTallyformClose, &QPushButton::clicked, this, &frmDeadlines::cmdTallyformClose_Click);

    FixWindowSize(*this, {720, 640});
    Form_Load();
}

void frmDeadlines::Form_Load()
{
    if (parentWidget())
        CenterFormInMain(*this, *parentWidget());
    LoadDeadlines();
    ShowDeadlineNotes();
}

void frmDeadlines::LoadDeadlines()
{
    const QStringList captions = DeadlineColumnCaptions();
    grdDeadlines->setColumnCount(int(captions.size()));
    grdDeadlines->setHorizontalHeaderLabels(captions);

    const std::optional<QList<DeadlineRow>> rows = ::LoadDeadlines(m_db);
    if (!rows) {
        m_prompter.msgBox(QStringLiteral("The filing deadlines could not be read from the data file."),
                          int(MsgIcon::Exclamation), QStringLiteral("Important Filing Deadlines"));
        grdDeadlines->setRowCount(0);
        return;
    }
    grdDeadlines->setRowCount(int(rows->size()));
    for (int row = 0; row < rows->size(); ++row) {
        const DeadlineRow& deadline = rows->at(row);
        const QStringList cells{deadline.FormType, deadline.RecipientCopy, deadline.PaperFiling,
                                deadline.ElectronicFiling};
        for (int column = 0; column < cells.size(); ++column) {
            auto* item = new QTableWidgetItem(cells.at(column));
            item->setFlags(Qt::ItemIsEnabled);
            grdDeadlines->setItem(row, column, item);
        }
    }
}

void frmDeadlines::ShowDeadlineNotes()
{
    lblTallyformNote->setText(DeadlineFootnotes());
    txtDeadlines->setEmphasizedText(DeadlineNote());
}

void frmDeadlines::cmdTallyformClose_Click()
{
    close();
}
