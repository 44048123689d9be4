/*
 * Brings last year's payers into the current data file through a dialog of two panels, one for
 * choosing and one for the result. Opening a path links last year's file, decides which of two
 * payer lists suits the current data and fills it; choosing an option or finishing a single import
 * fills it afresh. Handlers run both from Qt signals and from direct calls, and they share their
 * state through the controls: which list is hidden, which option is checked and what the path box
 * holds. So a list has to be shown, and the link flag set, before the list is filled. The
 * roll-over runs as one unit of work.
 */
#include "frmImport.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

#include "BusyPointer.h"
#include "DBObj.h"
#include "EntryGuard.h"
#include "FileChooser.h"
#include "Prompter.h"
#include "RecordSet.h"
#include "SaveOutcome.h"
#include "TextHelpers.h"
#include "modRollOverData.h"

namespace {

const QString kTitle = QStringLiteral("Import Prior Year Data");
const QString kBrowseLine = QStringLiteral("Click Browse to locate the data file (W2014.mdb) you want to import.");

// Where each payer's facts travel in its list item.
enum PayerRole {
    // Custom item data has to start at Qt::UserRole, because Qt keeps the lower numbers for its
    // own roles, such as the display text. FillW2014PayerList writes these four and chosenPayer
    // reads them back, so a new fact needs a line in both.
    CompanyIdRole = Qt::UserRole,
    TinRole,
    OfficeCodeRole,
    NameRole,
};

// Gives back the pointer it was handed, with its own type, so a widget can be created, named and
// stored in one expression.
template <typename T>
T* named(T* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

} // namespace

// Both panels share one layout and just one of them is shown at a time. The database, prompter and
// file chooser are held by reference and must outlive the dialog, since even the destructor still
// uses the database.
frmImport::frmImport(DBObj& db, Prompter& prompter, FileChooser& files, QByteArray priorKey, QWidget* parent)
    : QDialog(parent), m_db(db), m_prompter(prompter), m_files(files), m_priorKey(std::move(priorKey))
{
    setObjectName(QStringLiteral("frmImport"));
    setWindowTitle(QStringLiteral("Import Prior Year Data"));
    setModal(true);

    picImport[0] = named(new QFrame(this), "picImport0");
    picImport[1] = named(new QFrame(this), "picImport1");
    lblDatabase = named(new QLabel(picImport[0]), "lblDatabase");
    lblDatabase->setWordWrap(true);
    txtPath = named(new QLineEdit(picImport[0]), "txtPath");
    txtPath->setMinimumWidth(330);
    // A path pasted into the box goes in without the tab or line end a copy brings: it is
    // recorded as the prior year's file.
    EntryGuard::AsTyped(*txtPath);
    cmdBrowse = named(new QPushButton(QStringLiteral("&Browse"), picImport[0]), "cmdBrowse");
    cmdOpen = named(new QPushButton(QStringLiteral("&Open"), picImport[0]), "cmdOpen");
    // Open starts hidden and is pressed from code by Form_Activate and cmdBrowse_Click.
    // QAbstractButton::click works on a hidden button, but does nothing on a disabled one.
    cmdOpen->hide();
    optAllCompanies = named(new QRadioButton(QStringLiteral("All Companies"), picImport[0]), "optAllCompanies");
    optSingleCompany = named(new QRadioButton(QStringLiteral("Single Company"), picImport[0]), "optSingleCompany");
    m_options = new QButtonGroup(this);
    m_options->addButton(optAllCompanies);
    m_options->addButton(optSingleCompany);
    lstCompanies = named(new QListWidget(picImport[0]), "lstCompanies");
    // selectAll has no effect on a list in single selection mode, and lstCompanies_Click relies on
    // it to mark every row.
    lstCompanies->setSelectionMode(QAbstractItemView::MultiSelection);
    lstCompany = named(new QListWidget(picImport[0]), "lstCompany");
    lstCompany->setSelectionMode(QAbstractItemView::SingleSelection);
    // A fixed-width font is what lines up the names, since itemText pads the TIN with spaces.
    for (QListWidget* list : {lstCompanies, lstCompany})
        list->setFont(QFont(QStringLiteral("Monospace")));
    lblMessage = named(new QLabel(picImport[0]), "lblMessage");
    cmdImport = named(new QPushButton(QStringLiteral("&Import"), picImport[0]), "cmdImport");
    cmdClose = named(new QPushButton(QStringLiteral("&Close"), picImport[0]), "cmdClose");
    txtCompanyTaxID = named(new QLineEdit(picImport[0]), "txtCompanyTaxID");
    txtCompID = named(new QLineEdit(picImport[0]), "txtCompID");
    // These two boxes are in no layout. They carry the TIN and id of the payer selected in
    // lstCompany, and cmdImport_Click tests the id before a single import.
    txtCompanyTaxID->hide();
    txtCompID->hide();

    lblHeader = named(new QLabel(picImport[1]), "lblHeader");
    lblTotalPayers = named(new QLabel(picImport[1]), "lblTotalPayers");
    lblTotalPayees = named(new QLabel(picImport[1]), "lblTotalPayees");
    cmdDone = named(new QPushButton(QStringLiteral("&OK"), picImport[1]), "cmdDone");

    auto* pathRow = new QHBoxLayout;
    pathRow->addWidget(txtPath, 1);
    pathRow->addWidget(cmdBrowse);
    pathRow->addWidget(cmdOpen);
    auto* optionRow = new QHBoxLayout;
    optionRow->addWidget(optAllCompanies);
    optionRow->addWidget(optSingleCompany);
    optionRow->addStretch(1);
    auto* buttonRow = new QHBoxLayout;
    buttonRow->addWidget(lblMessage, 1);
    buttonRow->addWidget(cmdImport);
    buttonRow->addWidget(cmdClose);
    auto* importLayout = new QVBoxLayout(picImport[0]);
    importLayout->addWidget(lblDatabase);
    importLayout->addLayout(pathRow);
    importLayout->addLayout(optionRow);
    importLayout->addWidget(lstCompanies, 1);
    importLayout->addWidget(lstCompany, 1);
    importLayout->addLayout(buttonRow);

    auto* doneLayout = new QGridLayout(picImport[1]);
    doneLayout->addWidget(lblHeader, 0, 0, 1, 2);
    doneLayout->addWidget(new QLabel(QStringLiteral("Total payers:  "), picImport[1]), 1, 0);
    doneLayout->addWidget(lblTotalPayers, 1, 1);
    doneLayout->addWidget(new QLabel(QStringLiteral("Total payees:  "), picImport[1]), 2, 0);
    doneLayout->addWidget(lblTotalPayees, 2, 1);
    doneLayout->addWidget(cmdDone, 3, 1, Qt::AlignRight);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(picImport[0]);
    layout->addWidget(picImport[1]);
    picImport[1]->hide();
    cmdImport->setEnabled(false);

    connect(cmdBrowse, &QPushButton::clicked, this, &frmImport::cmdBrowse_Click);
    connect(cmdOpen, &QPushButton::clicked, this, &frmImport::cmdOpen_Click);
    // The clicked signal comes from a user's click and not from setChecked, so code that checks an
    // option must go through setOption to get the same effect.
    connect(optAllCompanies, &QRadioButton::clicked, this, &frmImport::optAllCompanies_Click);
    connect(optSingleCompany, &QRadioButton::clicked, this, &frmImport::optSingleCompany_Click);
    connect(lstCompanies, &QListWidget::itemSelectionChanged, this, &frmImport::lstCompanies_Click);
    connect(lstCompanies, &QListWidget::itemDoubleClicked, this, &frmImport::lstCompanies_Click);
    connect(lstCompany, &QListWidget::itemSelectionChanged, this, &frmImport::lstCompany_Click);
    connect(cmdImport, &QPushButton::clicked, this, &frmImport::cmdImport_Click);
    connect(cmdClose, &QPushButton::clicked, this, &frmImport::cmdClose_Click);
    connect(cmdDone, &QPushButton::clicked, this, &frmImport::cmdDone_Click);
}

frmImport::~frmImport()
{
    Form_Unload();
}

// The constructor does not call this. The prompt that optSingleCompany_Click displays is empty
// until it has run.
void frmImport::Form_Load()
{
    lstCompany->show();
    lstCompanies->hide();
    lblHeader->setText(QStringLiteral("All previous year data has been imported successfully."));
    setWindowTitle(QStringLiteral("Prior Year Data Import"));
    lblDatabase->setText(QStringLiteral("There is more than one software data file on your computer.") + QLatin1Char('\n')
                         + kBrowseLine);
    m_selectPayerPrompt = QStringLiteral("Select a payer from the list then click IMPORT to roll over.");
    m_importDone = false;
}

void frmImport::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The activation's work runs once the screen is up: it may show messages.
    if (!m_activated)
        QTimer::singleShot(0, this, [this] {
            // Tested again because two show events can each queue a timer before the first one
            // fires; the second must not open the file again.
            if (!m_activated)
                Form_Activate();
        });
}

void frmImport::Form_Activate()
{
    // Returning before the flag is set leaves the activation pending, so the next show event tries
    // again once the database is ready.
    if (!m_db.IsReady())
        return;
    m_activated = true;
    // A recorded path replaces whatever the box held; without one, the text already there is kept
    // and decides the branch below.
    if (const QString recorded = RecordedPriorPath(m_db); !recorded.isEmpty())
        txtPath->setText(recorded);
    if (txtPath->text().isEmpty()) {
        optAllCompanies->setEnabled(false);
        optSingleCompany->setEnabled(false);
        cmdBrowse->show();
    } else {
        cmdBrowse->hide();
        cmdOpen->click();
    }
}

// ---- choosing and opening last year's file ----

void frmImport::cmdBrowse_Click()
{
    FileChooser::Request request;
    request.title = QStringLiteral("Open ") + QStringLiteral("Tallyform for 2015") + QStringLiteral(" Database (W2014.mdb)");
    request.startFolder = QDir::homePath();
    request.filters = QStringLiteral("Access Database (*.mdb);;Executable Files (*.exe)");
    request.defaultSuffix = QStringLiteral("mdb");
    const QString chosen = m_files.openFile(request);
    // An empty result leaves the path, the lists and the present link as they were.
    if (chosen.isEmpty())
        return;
    txtPath->setText(chosen);
    cmdOpen->click();
}

void frmImport::cmdOpen_Click()
{
    openFile(true);
}

// Links the file named in the path box and fills the list that fits. With an empty path it just
// resets the options and the choice of list, which is also how the second pass ends after an
// unreachable folder.
void frmImport::openFile(bool mayRetry)
{
    const QString path = txtPath->text();
    if (!path.isEmpty())
        DeleteW2014Data(m_db);
    // Has to come before the filling: it sets m_currentHasPayers, used for the All Companies
    // option below, and shows the list that FillW2014PayerList will then pick.
    SetImportOptions();
    if (!path.isEmpty()) {
        if (!QFileInfo(path).absoluteDir().exists()) {
            // The file's folder cannot be reached (a drive that is gone): start again from
            // Browse, once.
            showNoFile();
            // Emptying the box is what makes the second pass skip the linking, so the same folder
            // is not tried twice.
            txtPath->clear();
            m_prompter.msgBox(QStringLiteral("Please click Browse to select the prior year data that you want to import."),
                              int(MsgIcon::Question), kTitle);
            if (mayRetry)
                openFile(false);
            return;
        }
        // Rolling over everything is offered just while the current file holds no payer; otherwise
        // payers come in one at a time.
        optAllCompanies->setEnabled(!m_currentHasPayers);
        optSingleCompany->setEnabled(true);
        ClearPayerLists();
        setMessage(QStringLiteral("Connect 2014 Data..."));
        // A failed link is not reported here. The flag stays false, and FillW2014PayerList then
        // tells the user and resets the controls.
        m_linked = LinkPreviousData(m_db, path, m_priorKey) == PriorLink::Linked;
        setMessage(QString());
        RecordPriorVersion(m_db, path);
        FillW2014PayerList();
        SetPriorVersionNotNow(m_db);
    }
    // FillW2014PayerList fills one list, so the counts tell which mode applies. setOption runs the
    // option's handler, which reads the payers again and sets its own captions; the captions below
    // are written afterwards so that they are the ones left standing.
    if (lstCompany->count() > 0) {
        setOption(optSingleCompany);
        lstCompanies->hide();
        lstCompany->show();
        lblDatabase->setText(QStringLiteral("Please select a payer from the list below to roll over."));
        setMessage(QStringLiteral("Total Payers:  ") + QString::number(lstCompany->count()));
    }
    if (lstCompanies->count() > 0) {
        setOption(optAllCompanies);
        cmdImport->setEnabled(true);
        lblDatabase->setText(QStringLiteral("Click Import to roll over all prior year data."));
        ShowW2014Totals();
    }
}

// One row is enough to know whether the current file holds a payer, hence the LIMIT 1. With a
// payer on file the single-choice list is shown, without one the list of all payers.
void frmImport::SetImportOptions()
{
    clearOptions();
    RecordSet payers;
    m_currentHasPayers = false;
    if (m_db.OpenRecordSet(payers, QStringLiteral("SELECT 1 FROM Company LIMIT 1"))) {
        m_currentHasPayers = !payers.IsEOF();
        m_db.CloseRecordSet(payers);
    }
    if (m_currentHasPayers) {
        optAllCompanies->setEnabled(false);
        lstCompanies->hide();
        lstCompany->show();
    } else {
        lstCompanies->show();
        lstCompany->hide();
    }
}

// Clearing a list that has a selection would emit itemSelectionChanged and run the click handlers
// halfway through a refill, so both lists are silenced until the function returns.
void frmImport::ClearPayerLists()
{
    const QSignalBlocker blockAll(lstCompanies);
    const QSignalBlocker blockOne(lstCompany);
    lstCompanies->clear();
    lstCompany->clear();
}

// Without a link the prior-year tables are not queried at all and the result is empty.
std::optional<QList<PriorPayer>> frmImport::CollectW2014Payers()
{
    const BusyPointer busy;
    setMessage(QStringLiteral("Collecting payers ..."));
    std::optional<QList<PriorPayer>> payers = m_linked ? PriorPayersToOffer(m_db) : std::nullopt;
    setMessage(QString());
    return payers;
}

// Returns false just when the file is unusable. A file whose payers are already all on hand still
// returns true, with the list left empty, so callers look at the list's count.
bool frmImport::FillW2014PayerList()
{
    const std::optional<QList<PriorPayer>> payers = CollectW2014Payers();
    if (!m_linked || PriorYearPayerCount(m_db) == 0) {
        // No payer at all: not last year's data file, or another key.
        DeleteW2014Data(m_db);
        m_linked = false;
        m_prompter.msgBox(QStringLiteral("This database is not correct. Please select other W2014.mdb."),
                          int(MsgIcon::Information), kTitle);
        showNoFile();
        SetPriorVersionNotNow(m_db);
        return false;
    }
    // The file does have payers at this point, so an empty offer means that the current data
    // already holds them. For example, 5 payers in the file with 0 to offer ends here, while 0 in
    // the file ends in the branch above.
    if (!payers || payers->isEmpty()) {
        const QString done = QStringLiteral("All previous year data has already been imported.");
        lblDatabase->setText(done);
        m_prompter.msgBox(done, int(MsgIcon::Information), kTitle);
        SetPriorVersionAllImported(m_db);
    } else {
        // isHidden tells whether the list itself was hidden by a call. isVisible would also be
        // false while the dialog or its panel is not on screen, and would pick the wrong list.
        QListWidget* list = lstCompany->isHidden() ? lstCompanies : lstCompany;
        const QSignalBlocker block(list);
        for (const PriorPayer& payer : *payers) {
            auto* item = new QListWidgetItem(itemText(payer), list);
            item->setData(CompanyIdRole, payer.companyId);
            item->setData(TinRole, payer.tin);
            item->setData(OfficeCodeRole, payer.officeCode);
            item->setData(NameRole, payer.name);
        }
    }
    cmdBrowse->show();
    return true;
}

// An EIN such as 12-3456789 has 10 characters and gets 9 spaces, an SSN of 11 characters gets 8;
// either way the name starts at index 19. cmdImport_Click cuts the row at that same index, so the
// two numbers must change together.
QString frmImport::itemText(const PriorPayer& payer)
{
    // The name starts in column 20 whether the TIN is an EIN or an SSN.
    QString text = payer.tin.leftJustified(19, QLatin1Char(' '));
    text += UnquoteFromSql(payer.name.trimmed());
    if (!payer.name2.isEmpty())
        text += QStringLiteral("  ") + payer.name2;
    return text;
}

// The payer count is the number of rows in lstCompanies, so that list must be filled first. The
// labels of the done panel are set now because the link is already gone when that panel appears.
void frmImport::ShowW2014Totals()
{
    const QString payers = QString::number(lstCompanies->count());
    const QString payees = QString::number(PriorYearRecipientCount(m_db));
    setMessage(QStringLiteral("Total Payers:  ") + payers + QLatin1Char('\n') + QStringLiteral("Total Payees:  ") + payees);
    lblTotalPayers->setText(payers);
    lblTotalPayees->setText(payees);
}

// ---- the options and lists ----

void frmImport::setOption(QRadioButton* option)
{
    // setChecked does not emit clicked, so the handler is called by hand.
    option->setChecked(true);
    if (option == optAllCompanies)
        optAllCompanies_Click();
    else
        optSingleCompany_Click();
}

void frmImport::clearOptions()
{
    // An exclusive group refuses to uncheck its checked button, so exclusivity is lifted while
    // both are cleared.
    m_options->setExclusive(false);
    optAllCompanies->setChecked(false);
    optSingleCompany->setChecked(false);
    m_options->setExclusive(true);
}

// The list is shown before the fill, which chooses its target by what is hidden. After a failed
// fill the list is empty, and lstCompanies_Click then leaves Import disabled.
void frmImport::optAllCompanies_Click()
{
    if (txtPath->text().isEmpty())
        return;
    lstCompanies->show();
    lstCompany->hide();
    ClearPayerLists();
    FillW2014PayerList();
    lstCompanies_Click();
    ShowW2014Totals();
    lblDatabase->setText(QStringLiteral("Click Import to roll over all prior year data."));
}

void frmImport::optSingleCompany_Click()
{
    if (txtPath->text().isEmpty())
        return;
    lstCompanies->hide();
    lstCompany->show();
    ClearPayerLists();
    FillW2014PayerList();
    // The refill drops the selection, so Import and the two hidden boxes are reset until
    // lstCompany_Click sets them for a new choice.
    cmdImport->setEnabled(false);
    txtCompanyTaxID->clear();
    txtCompID->clear();
    if (lstCompany->count() == 0) {
        lblDatabase->clear();
        setMessage(QString());
    } else {
        lblDatabase->setText(m_selectPayerPrompt);
        setMessage(QStringLiteral("Total Payers:  ") + QString::number(lstCompany->count()));
    }
}

void frmImport::lstCompanies_Click()
{
    // Every payer is rolled over: the list always shows every item selected.
    const QSignalBlocker block(lstCompanies);
    // The blocker above also stops selectAll from emitting itemSelectionChanged, which would call
    // this handler again.
    lstCompanies->setCurrentItem(nullptr);
    lstCompanies->selectAll();
    txtPath->setFocus();
    cmdImport->setEnabled(lstCompanies->count() > 0);
}

void frmImport::lstCompany_Click()
{
    {
        const QSignalBlocker block(lstCompanies);
        lstCompanies->clear();
    }
    // The signal also comes when a selection is removed; then there is no payer, and the boxes and
    // button stay as they are.
    const std::optional<PriorPayer> payer = chosenPayer();
    if (!payer)
        return;
    txtCompanyTaxID->setText(payer->tin.trimmed());
    txtCompID->setText(QString::number(payer->companyId));
    // A payer is looked up by TIN and office code together, so the same TIN under another office
    // code is a different payer.
    if (PayerOnFile(m_db, payer->tin, payer->officeCode)) {
        const QString held = QStringLiteral("This payer is already in the current database.");
        setMessage(held);
        m_prompter.msgBox(held, int(MsgIcon::Information), kTitle);
        cmdImport->setEnabled(false);
        return;
    }
    setMessage(QString());
    cmdImport->setEnabled(!txtCompanyTaxID->text().isEmpty());
    setMessage(QStringLiteral("Total Payees:  ") + QString::number(PriorYearRecipientCount(m_db, payer->companyId)));
}

// Rebuilds the payer from the item's roles, not from its padded text. The second name has no role
// and stays unset here, though itemText shows it.
std::optional<PriorPayer> frmImport::chosenPayer() const
{
    const QList<QListWidgetItem*> chosen = lstCompany->selectedItems();
    if (chosen.isEmpty())
        return std::nullopt;
    const QListWidgetItem* item = chosen.first();
    PriorPayer payer;
    payer.companyId = item->data(CompanyIdRole).toLongLong();
    payer.tin = item->data(TinRole).toString();
    payer.officeCode = item->data(OfficeCodeRole).toString();
    payer.name = item->data(NameRole).toString();
    return payer;
}

// ---- the roll-over ----

void frmImport::cmdImport_Click()
{
    // Set back first, so that each early return below leaves it false; it turns true on the last
    // line.
    m_importDone = false;
    if (optAllCompanies->isChecked()) {
        // The roll-over writes its progress into this label, so the text is kept to be put back if
        // it fails.
        const QString shown = lblMessage->text();
        setMessage(QStringLiteral("Import 2014 Data..."));
        const std::optional<RollOverCounts> counts = rollOver(std::nullopt);
        if (!counts) {
            setMessage(shown);
            return;
        }
        DeleteW2014Data(m_db);
        m_linked = false;
        if (counts->payers == 0) {
            // Every payer's own row was left out: nothing came in, and the roll-over is
            // not recorded as done.
            showNoFile();
            setMessage(QStringLiteral("Tallyform for 2014")
                       + QStringLiteral(" data has not been imported: no payer could be rolled over."));
            showLeftOut(counts->leftOut);
            return;
        }
        setMessage(QStringLiteral("Tallyform for 2014") + QStringLiteral(" data has been imported."));
        picImport[0]->hide();
        picImport[1]->show();
        adjustSize();
        showLeftOut(counts->leftOut);
    }
    if (optSingleCompany->isChecked()) {
        const std::optional<PriorPayer> payer = chosenPayer();
        if (txtCompID->text().isEmpty() || !payer) {
            m_prompter.msgBox(QStringLiteral("Please select a payer from the list to import."), int(MsgIcon::Information),
                              kTitle);
            return;
        }
        // Taken before ClearPayerLists deletes the item. Index 19 is where itemText starts the
        // name.
        const QString shownName = lstCompany->selectedItems().first()->text().mid(19).trimmed();
        const QString shown = lblMessage->text();
        const std::optional<RollOverCounts> counts = rollOver(payer);
        if (!counts) {
            setMessage(shown);
            return;
        }
        // A payer whose own row was left out has not come in, and is not recorded as
        // imported.
        const bool imported = counts->payers > 0;
        if (imported)
            m_prompter.msgBox(QStringLiteral("Payer: ") + shownName + QStringLiteral(" has been imported."),
                              int(MsgIcon::Information), kTitle);
        showLeftOut(counts->leftOut);
        setMessage(QString());
        ClearPayerLists();
        txtCompanyTaxID->clear();
        txtCompID->clear();
        cmdImport->setEnabled(false);
        // Reads the offer again, so a payer that came in drops out of the list. When it was the
        // last one, the fill announces that everything has been imported.
        FillW2014PayerList();
        setMessage(QStringLiteral("Total Payers:  ") + QString::number(lstCompany->count()));
        if (!imported)
            return;
    }
    m_importDone = true;
}

std::optional<RollOverCounts> frmImport::rollOver(const std::optional<PriorPayer>& payer)
{
    const BusyPointer busy;
    std::optional<RollOverCounts> counts;
    // The roll-over is recorded as done with what it brought in, so that it is never
    // offered again for data that came in, nor recorded for data that did not.
    const bool kept = RunUnitOfWork(
        m_db, m_prompter,
        QStringLiteral("The prior year data could not be imported. The current data has not been changed."), kTitle,
        [&] {
            // The import record is written inside the same unit of work, so failing to write it
            // fails the whole roll-over. Zero payers still counts as success, but writes no
            // record; the caller tells the two apart by counts->payers.
            counts = RollOverPriorYear(m_db, payer, [this](const QString& text) { setMessage(text); });
            return counts && (counts->payers == 0 || SetPriorVersionImported(m_db, txtPath->text()));
        });
    // The counts may be filled although the unit of work failed, so they are passed on just when
    // it was kept.
    return kept ? counts : std::nullopt;
}

void frmImport::showLeftOut(const QStringList& leftOut)
{
    const QString text = LeftOutMessage(leftOut);
    if (!text.isEmpty())
        m_prompter.msgBox(text, int(MsgIcon::Exclamation), kTitle);
}

void frmImport::showNoFile()
{
    clearOptions();
    optAllCompanies->setEnabled(false);
    optSingleCompany->setEnabled(false);
    ClearPayerLists();
    cmdImport->setEnabled(false);
    cmdBrowse->show();
}

// The long steps run on the GUI thread without returning to the event loop, so the label is
// repainted at once; setText alone would show the text after the work was over.
void frmImport::setMessage(const QString& text)
{
    lblMessage->setText(text);
    lblMessage->repaint();
}

// ---- leaving ----

void frmImport::cmdClose_Click()
{
    DeleteW2014Data(m_db);
    // After a finished import the record stays as it is. Otherwise it is set to not now, and then
    // to not found if Browse is on offer; the later call has to come second.
    if (!m_importDone) {
        SetPriorVersionNotNow(m_db);
        if (!cmdBrowse->isHidden())
            SetPriorVersionNotFound(m_db);
    }
    // Set before done, because done ends a running exec and the caller may then ask for it.
    m_leftByButton = true;
    done(QDialog::Rejected);
}

void frmImport::cmdDone_Click()
{
    DeleteW2014Data(m_db);
    m_leftByButton = true;
    done(QDialog::Accepted);
}

void frmImport::closeEvent(QCloseEvent* event)
{
    Form_Unload();
    QDialog::closeEvent(event);
}

// The Escape key reaches a dialog through reject and done without a close event, so the clean-up
// is needed here as well as in closeEvent.
void frmImport::done(int result)
{
    Form_Unload();
    QDialog::done(result);
}

// Can run several times for one closing, from closeEvent, done and the destructor, so it must stay
// harmless when repeated. The test for an open database covers a destructor that runs after the
// data file was closed.
void frmImport::Form_Unload()
{
    // No link outlives the screen, however it closes.
    if (m_db.IsOpen())
        DeleteW2014Data(m_db);
    m_linked = false;
}
