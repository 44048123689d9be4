/*
 * Lists the recipients already e-filed for one payer and form type, and lets the user switch payer
 * or preview the list as a report. Form_Load stores the payer and form key, fills the payer box
 * and the grid, and only then places the window. A switch of payer first collects that payer's
 * data in a unit of work; the member payer ID and the grid change only after it succeeds, so the
 * ID, the grid and the collected rows stay in step.
 */
#include "frmEfiledList.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>

#include <algorithm>

#include "EfileScreenData.h"
#include "OwnedWindowFlags.h"
#include "SaveOutcome.h"
#include "TextHelpers.h"
#include "TwipsGeometry.h"

frmEfiledList::frmEfiledList(const EfileScreenServices& services, QWidget* parent)
    : QWidget(parent, OwnedWindowFlags()), m_services(services)
{
    setObjectName(QStringLiteral("frmEfiledList"));
    setWindowTitle(QStringLiteral("E-filed Recipient List"));
    auto* grid = new QGridLayout(this);
    txtPayerName = new QLineEdit(this);
    txtPayerName->setObjectName(QStringLiteral("txtPayerName"));
    txtPayerName->setReadOnly(true);
    cboPayer = new QComboBox(this);
    cboPayer->setObjectName(QStringLiteral("cboPayer"));
    gridEfiledRecipients = new QTableWidget(0, 3, this);
    gridEfiledRecipients->setObjectName(QStringLiteral("gridEfiledRecipients"));
    gridEfiledRecipients->setHorizontalHeaderLabels(
        {QStringLiteral("First Name"), QStringLiteral("Last Name"), QStringLiteral("Company Name")});
    gridEfiledRecipients->setEditTriggers(QAbstractItemView::NoEditTriggers);
    gridEfiledRecipients->horizontalHeader()->setStretchLastSection(true);
    cmdView = new QPushButton(QStringLiteral("View / Print"), this);
    cmdView->setObjectName(QStringLiteral("cmdView"));
    cmdClose = new QPushButton(QStringLiteral("Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    grid->addWidget(new QLabel(QStringLiteral("Payer/Company:  "), this), 0, 0);
    grid->addWidget(txtPayerName, 0, 1);
    grid->addWidget(cboPayer, 0, 2);
    grid->addWidget(gridEfiledRecipients, 1, 0, 1, 3);
    grid->addWidget(cmdView, 2, 1);
    grid->addWidget(cmdClose, 2, 2);
    // The activated signal is raised by the user's choice alone, so filling the box in Form_Load,
    // or putting the old payer back after a refusal, does not start another collection.
    connect(cboPayer, &QComboBox::activated, this, &frmEfiledList::cboPayer_Click);
    connect(cmdView, &QPushButton::clicked, this, &frmEfiledList::cmdView_Click);
    connect(cmdClose, &QPushButton::clicked, this, &frmEfiledList::cmdClose_Click);
}

void frmEfiledList::Form_Load(qint64 payerId, const QString& formKey, const QString& payerText)
{
    m_payerId = payerId;
    m_formKey = formKey;
    cboPayer->clear();
    if (const auto payers = FiledPayers(m_services.db, formKey)) {
        for (const EfilePayer& payer : *payers)
            cboPayer->addItem(UnquoteFromSql(payer.Name), payer.CompanyId);
    }
    // findData gives -1 for a payer that is not in the list, which leaves the box without a choice
    // while txtPayerName still shows the text handed over.
    cboPayer->setCurrentIndex(cboPayer->findData(payerId));
    txtPayerName->setText(payerText);
    // Lets pending painting through but holds back clicks and keys, so the user cannot pick a
    // payer before the grid is filled.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    bindGrid();
    // Placed once its lists are filled, so that its size is the one it is shown with.
    placeBesideEfileScreen();
}

void frmEfiledList::placeBesideEfileScreen()
{
    QWidget* efileScreen = parentWidget();
    if (!efileScreen)
        return;
    // The size has to be settled before the position is worked out. A list that is already on the
    // screen skips this and keeps the size the user gave it.
    if (!isVisible()) {
        ensurePolished();
        adjustSize();
        // The window's frame counts in what fits on the screen; it is known once the
        // window exists.
        winId();
    }
    // With an e-file screen 9000 twips wide inside, the list goes 8200 twips from its left edge,
    // so the two overlap a little.
    MoveToTwips(*this, 4000, PixelsToTwipsX(*efileScreen, efileScreen->width()) - 800);
    keepInsideWorkArea();
}

void frmEfiledList::keepInsideWorkArea()
{
    const QWidget* efileScreen = parentWidget();
    const QScreen* screen = efileScreen ? efileScreen->screen() : this->screen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const QRect frame = frameGeometry();
    // QRect::right() is the last pixel inside, hence the + 1. In a work area from 0 to 1919, a
    // frame 400 wide at 1700 is held to 1920 - 400 = 1520. The outer max wins when the frame is
    // wider than the area, so the left edge stays in view.
    const int x = std::max(area.left(), std::min(frame.left(), area.right() + 1 - frame.width()));
    const int y = std::max(area.top(), std::min(frame.top(), area.bottom() + 1 - frame.height()));
    if (x != frame.left() || y != frame.top())
        move(pos() + QPoint(x - frame.left(), y - frame.top()));
}

void frmEfiledList::cboPayer_Click()
{
    if (cboPayer->currentIndex() < 0)
        return;
    const qint64 chosen = cboPayer->currentData().toLongLong();
    // The grid and View / Print read what the collection leaves: where the data file
    // refuses it, they still hold the payer shown before, so the choice goes back to it.
    const qint64 shown = m_payerId;
    if (!RunUnitOfWork(
            m_services.db, m_services.prompter, EfiledNotListedText(), windowTitle(),
            [&] { return CollectEfiledInfo(m_services.db, chosen, m_formKey); },
            [this, shown] { cboPayer->setCurrentIndex(cboPayer->findData(shown)); }))
        return;
    m_payerId = chosen;
    txtPayerName->setText(cboPayer->currentText());
    bindGrid();
}

void frmEfiledList::bindGrid()
{
    // Rows come from the data file in the order the query returns them. setItem hands each new
    // cell to the table, which deletes the one it replaces, so binding again needs no clearing
    // first.
    const QList<EfiledRecipient> rows = EfiledRecipients(m_services.db, m_payerId, m_formKey);
    gridEfiledRecipients->setRowCount(static_cast<int>(rows.size()));
    for (int r = 0; r < rows.size(); ++r) {
        const EfiledRecipient& row = rows.at(r);
        const QString cells[] = {row.FirstName, row.LastName, row.CompanyName};
        for (int c = 0; c < 3; ++c)
            gridEfiledRecipients->setItem(r, c, new QTableWidgetItem(UnquoteFromSql(cells[c])));
    }
}

void frmEfiledList::cmdView_Click()
{
    if (m_services.previewReport)
        m_services.previewReport(QStringLiteral("efilelist.rpt"), this);
}

void frmEfiledList::cmdClose_Click()
{
    close();
}
