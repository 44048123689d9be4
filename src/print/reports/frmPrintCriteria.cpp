/*
 * Runs a report dialog in which a pick opens the choices that come after it: report kind first,
 * then payer, then recipient and form for the summary and totals reports, until View / Print is
 * enabled. The payer and recipient lists are filled from the COMPANY and PERSON tables and carry
 * the record keys as item data. The pick handlers copy those keys into hidden line edits, and
 * choice() joins the hidden keys with the visible texts. cmdPreview_Click hands that snapshot to
 * RunReport together with an engine and an output.
 */
#include "frmPrintCriteria.h"

#include "ComboPick.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "AppPath.h"
#include "DBObj.h"
#include "EntryGuard.h"
#include "PayerScreenGlobals.h"
#include "PreviewReportOutput.h"
#include "ProgramOwnFiles.h"
#include "Prompter.h"
#include "RecordSet.h"
#include "ReportEngine.h"
#include "ReportGeneration.h"
#include "ReportSources.h"
#include "TextHelpers.h"
#include "TwipsGeometry.h"

namespace {

// These texts are both shown in the lists and compared in the handlers, so display and logic must
// keep using the same constant.
const QString kAllPayers = QStringLiteral("All Payers");
const QString kAllRecipients = QStringLiteral("All Recipients");
const QString kSummary = QStringLiteral("Summary Report");
const QString kTotals = QStringLiteral("Totals Report");
// addItem stores its data under Qt::UserRole, which holds PERSID in the recipient list; the SSN
// therefore needs a role of its own.
constexpr int kTinRole = Qt::UserRole + 1;

// The list is editable so that setEditText can show a prompt that is not one of its items, and
// NoInsert keeps typed text from becoming an item.
QComboBox* chooser(QWidget* parent, const char* name)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setMaxVisibleItems(16);
    // What is typed or pasted is looked up among the items as typing could have given it.
    EntryGuard::AsTyped(*box);
    return box;
}

// A hidden line edit that only carries a value, such as a record key, from a pick handler to
// choice().
QLineEdit* holder(QWidget* parent, const char* name, const char* text)
{
    auto* box = new QLineEdit(QString::fromLatin1(text), parent);
    box->setObjectName(QString::fromLatin1(name));
    box->hide();
    return box;
}

QPushButton* button(QWidget* parent, const char* name, const char* caption)
{
    auto* push = new QPushButton(QString::fromLatin1(caption), parent);
    push->setObjectName(QString::fromLatin1(name));
    // Buttons in a QDialog are auto-default unless told otherwise; without this, Enter in one of
    // the editable lists could press a button.
    push->setAutoDefault(false);
    return push;
}

} // namespace

// Form_Load comes last because it fills and disables the controls created here and places the
// window by its final size.
frmPrintCriteria::frmPrintCriteria(DBObj& db, Prompter& prompter, QWidget* parent, Hooks hooks)
    : QDialog(parent), m_db(db), m_prompter(prompter), m_hooks(std::move(hooks))
{
    setObjectName(QStringLiteral("frmPrintCriteria"));
    setWindowTitle(QStringLiteral("Payers & Recipients Reports"));
    QFont arial(QStringLiteral("Arial"));
    setFont(arial);

    cboReports = chooser(this, "cboReports");
    cboPayer = chooser(this, "cboPayer");
    cboRecipient = chooser(this, "cboRecipient");
    cboTaxForms = chooser(this, "cboTaxForms");
    cboSort = chooser(this, "cboSort");
    cmdHelp = button(this, "cmdHelp", "&Help");
    cmdPreview = button(this, "cmdPreview", "View / Print");
    cmdPrint = button(this, "cmdPrint", "Print");
    cmdPrint->hide();
    cmdClose = button(this, "cmdClose", "Close");
    txtPayerID = holder(this, "txtPayerID", "-1");
    txtPersID = holder(this, "txtPersID", "");
    txtTIN = holder(this, "txtTIN", "");
    txtPayer = holder(this, "txtPayer", "ALL");

    auto* layout = new QVBoxLayout(this);
    const std::pair<const char*, QComboBox*> rows[] = {
        {"Select Report to Run", cboReports},
        {"Select Payer (Company)", cboPayer},
        {"Select Recipient (Payee)", cboRecipient},
        {"Select Form to Run Summary or Totals Report", cboTaxForms},
        {"Sort Report by", cboSort},
    };
    for (const auto& [caption, box] : rows) {
        auto* label = new QLabel(QString::fromLatin1(caption), this);
        label->setWordWrap(true);
        label->setBuddy(box);
        layout->addWidget(label);
        layout->addWidget(box);
    }
    layout->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdHelp);
    buttons->addWidget(cmdPreview);
    buttons->addWidget(cmdClose);
    layout->addLayout(buttons);
    // The size is fixed before Form_Load, since placeOverMainWindow reads width() and height(). At
    // 15 twips to the pixel this is 288 by 368 pixels.
    setFixedSize(TwipsToPixelsX(*this, 4320), TwipsToPixelsY(*this, 5520));

    // activated is emitted for the user's picks only, so filling a list or calling setCurrentIndex
    // in a handler does not start these slots again. The sort list needs no slot, as choice()
    // reads its text directly.
    connect(cboReports, &QComboBox::activated, this, &frmPrintCriteria::cboReports_Click);
    connect(cboPayer, &QComboBox::activated, this, &frmPrintCriteria::cboPayer_Click);
    connect(cboRecipient, &QComboBox::activated, this, &frmPrintCriteria::cboRecipient_Click);
    connect(cboTaxForms, &QComboBox::activated, this, &frmPrintCriteria::cboTaxForms_Click);
    connect(cmdPreview, &QPushButton::clicked, this, &frmPrintCriteria::cmdPreview_Click);
    connect(cmdHelp, &QPushButton::clicked, this, &frmPrintCriteria::cmdHelp_Click);
    connect(cmdClose, &QPushButton::clicked, this, &frmPrintCriteria::cmdClose_Click);
    cboReports->installEventFilter(this);
    cboPayer->installEventFilter(this);

    Form_Load();
}

// Defined here because the header only forward-declares ReportOutput, and destroying the
// unique_ptr member needs the complete type.
frmPrintCriteria::~frmPrintCriteria() = default;

// The company ID leads the text, and the E_SSN takes its place only when that ID is empty. With
// "A1", "North" and "Mill" the item reads "A1   North Mill"; an empty second name leaves a
// trailing blank, which trimmed() removes.
QString frmPrintCriteria::PayerItemText(const QString& compId, const QString& eSsn, const QString& name,
                                        const QString& name2)
{
    QString text = compId.isEmpty() ? eSsn + QStringLiteral("  ") : compId + QStringLiteral("   ");
    text += UnquoteFromSql(name) + QStringLiteral(" ") + UnquoteFromSql(name2);
    return text.trimmed();
}

// Both name parts give "Smith, Ann" after the SSN and its colon. If either is empty, the last name
// and NAME2 are joined instead, so NAME2 shows only in that case.
QString frmPrintCriteria::RecipientItemText(const QString& ssn, const QString& lname, const QString& fname,
                                            const QString& name2)
{
    QString text = ssn + QStringLiteral(" :  ");
    if (!lname.isEmpty() && !fname.isEmpty())
        text += lname + QStringLiteral(", ") + fname;
    else
        text += lname + QStringLiteral("  ") + name2;
    return text.trimmed();
}

// Texts are taken as they stand, so a list nobody picked from passes on its prompt, for example
// "Select Form". The keys come from the hidden boxes and are as recent as the last pick handler
// that wrote them.
ReportChoice frmPrintCriteria::choice() const
{
    ReportChoice choice;
    choice.reportKind = cboReports->currentText();
    choice.formText = cboTaxForms->currentText();
    choice.payerText = cboPayer->currentText();
    choice.payerId = txtPayerID->text();
    choice.recipientText = cboRecipient->currentText();
    choice.tin = txtTIN->text();
    choice.persId = txtPersID->text();
    choice.sortText = cboSort->currentText();
    return choice;
}

void frmPrintCriteria::Form_Load()
{
    cboPayer->clear();
    LoadReportKinds();
    // Adding the first item to an empty list makes it current and shows its text, so each prompt
    // is set after its list is filled.
    cboReports->setEditText(QStringLiteral("Select Report"));
    LoadReportPayers();
    cboPayer->setEditText(QStringLiteral("Select Payer"));
    cboRecipient->setEditText(QStringLiteral("Select Recipient(s)"));
    cboTaxForms->setEditText(QStringLiteral("Select Form"));
    if (m_hooks.unloadOtherChildForms)
        m_hooks.unloadOtherChildForms();
    cboSort->clear();
    cboSort->addItems({QStringLiteral("TIN"), QStringLiteral("First Name"), QStringLiteral("Last Name"),
                       QStringLiteral("Company Name")});
    cboSort->setEditText(QStringLiteral("Select Sort Option"));
    // Only the report list stays usable at the start; cboReports_Click and the later handlers
    // enable the rest step by step.
    for (QWidget* control : {static_cast<QWidget*>(cboPayer), static_cast<QWidget*>(cboRecipient),
                             static_cast<QWidget*>(cboTaxForms), static_cast<QWidget*>(cboSort),
                             static_cast<QWidget*>(cmdPreview)})
        control->setEnabled(false);
    placeOverMainWindow();
}

// Centres the dialog in the main window after taking 2000 twips off its height and 6400 off its
// width. A main window of 20000 by 14000 and a dialog of 4320 by 5520 give left (20000 - 6400 -
// 4320) / 2 = 4640 and top (14000 - 2000 - 5520) / 2 = 3240. A main window too small for that
// gives a negative value, which is raised to 0.
void frmPrintCriteria::placeOverMainWindow()
{
    if (!m_hooks.mainWindowTwips)
        return;
    const QSize main = m_hooks.mainWindowTwips();
    const qint64 height = PixelsToTwipsY(*this, this->height());
    const qint64 width = PixelsToTwipsX(*this, this->width());
    const qint64 top = std::max<qint64>(0, (main.height() - 2000 - height) / 2);
    const qint64 left = std::max<qint64>(0, (main.width() - 6400 - width) / 2);
    MoveToTwips(*this, top, left);
}

void frmPrintCriteria::LoadReportKinds()
{
    cboReports->addItems({QStringLiteral("Master Database Report"), QStringLiteral("Payer/Recipient Report"), kSummary,
                          kTotals});
}

void frmPrintCriteria::LoadReportPayers()
{
    cboPayer->clear();
    // Added before the database is asked, so a closed database, a failed query or an empty table
    // leaves exactly one item. cboPayer_Click recognises that state by count() == 1.
    cboPayer->addItem(kAllPayers);
    RecordSet rows;
    if (!m_db.IsOpen()
        || !m_db.OpenSnap(rows, QStringLiteral("SELECT CompanyID, COMP_ID, E_SSN, NAME, NAME2 FROM COMPANY ORDER BY NAME, NAME2")))
        return;
    for (; !rows.IsEOF(); rows.MoveNext()) {
        const qint64 id = rows.Value(0).toLongLong();
        cboPayer->addItem(PayerItemText(rows.Value(1).toString(), rows.Value(2).toString(), rows.Value(3).toString(),
                                        rows.Value(4).toString()),
                          id);
    }
    m_db.CloseSnap(rows);
    FitPopupToItems(cboPayer);
}

// Needs the payer's item to be current and TakePayerPick to have run: the hidden ID only decides
// whether to load, while the query is bound to the item data of cboPayer. If the query fails, the
// list stays empty.
void frmPrintCriteria::LoadReportRecipients()
{
    cboRecipient->clear();
    if (txtPayerID->text().isEmpty())
        return;
    RecordSet rows;
    if (!m_db.OpenSnap(rows,
                       QStringLiteral("SELECT PERSON.FNAME, PERSON.LNAME, PERSON.NAME2, PERSON.SSN, PERSID FROM PERSON "
                                      "INNER JOIN COMPANY ON PERSON.COMPANYID = COMPANY.COMPANYID "
                                      "WHERE COMPANY.COMPANYID = ? ORDER BY PERSON.LNAME, PERSON.FNAME"),
                       {cboPayer->currentData()}))
        return;
    // The first item tells whether the payer has recipients at all; cboRecipient_Click looks for
    // "NONE" at index 0 and stops there.
    cboRecipient->addItem(rows.IsEOF() ? QStringLiteral("NONE") : kAllRecipients);
    for (; !rows.IsEOF(); rows.MoveNext()) {
        const qint64 persId = rows.Value(4).toLongLong();
        const QString ssn = rows.Value(3).toString();
        cboRecipient->addItem(RecipientItemText(ssn, rows.Value(1).toString(), rows.Value(0).toString(),
                                                rows.Value(2).toString()),
                              persId);
        // count() - 1 is the row just added; it now carries PERSID in the default role and the SSN
        // in kTinRole.
        cboRecipient->setItemData(cboRecipient->count() - 1, ssn, kTinRole);
    }
    m_db.CloseSnap(rows);
    FitPopupToItems(cboRecipient);
    cboRecipient->setEditText(QStringLiteral("Select Recipient(s)"));
}

// Call it after the items are in, as the width is measured from them. A widest item of 300 pixels,
// a scroll bar of 17 and a frame of 1 give 300 + 17 + 2 = 319.
void frmPrintCriteria::FitPopupToItems(QComboBox* box)
{
    // The list drops down as wide as its widest item, so no name is cut in it.
    QAbstractItemView* view = box->view();
    const int scrollBar = view->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, view);
    view->setMinimumWidth(view->sizeHintForColumn(0) + scrollBar + 2 * view->frameWidth());
}

// Appends without clearing, so the caller empties the list first. The two 1095 forms must stay in
// front, because the totals report drops them by position.
void frmPrintCriteria::LoadReportForms()
{
    cboTaxForms->addItems({QStringLiteral("1095-B"), QStringLiteral("1095-C"), QStringLiteral("1098"), QStringLiteral("1098-E"),
                           QStringLiteral("1098-T"), QStringLiteral("1099-A"), QStringLiteral("1099-B"),
                           QStringLiteral("1099-C"), QStringLiteral("1099-CAP"), QStringLiteral("1099-DIV"),
                           QStringLiteral("1099-G"), QStringLiteral("1099-INT"), QStringLiteral("1099-LTC"),
                           QStringLiteral("1099-MISC"), QStringLiteral("1099-OID"), QStringLiteral("1099-PATR"),
                           QStringLiteral("1099-Q"), QStringLiteral("1099-R"), QStringLiteral("1099-S"),
                           QStringLiteral("1099-SA"), QStringLiteral("3921"), QStringLiteral("3922"), QStringLiteral("5498"),
                           QStringLiteral("5498-ESA"), QStringLiteral("5498-SA"), QStringLiteral("W-2G"),
                           QStringLiteral("W-2")});
}

// Puts the later choices back to their prompts and opens what the report kind needs. The master
// report needs no payer, so sort and preview open at once; the other kinds keep preview shut until
// a later pick.
void frmPrintCriteria::cboReports_Click()
{
    const QString kind = cboReports->currentText();
    // setEditText changes the shown text only. The current index, and with it currentData(), stays
    // on the item picked before.
    cboPayer->setEditText(QStringLiteral("Select Payer"));
    cboRecipient->setEditText(QStringLiteral("Select Recipient(s)"));
    cboRecipient->setEnabled(false);
    cboTaxForms->setEditText(QStringLiteral("Select Form"));
    cboTaxForms->setEnabled(false);
    if (kind == QLatin1String("Master Database Report")) {
        cboPayer->setEnabled(false);
        cboSort->setEnabled(true);
        cmdPreview->setEnabled(true);
    } else if (kind == QLatin1String("Payer/Recipient Report")) {
        cboPayer->setEnabled(true);
        cboSort->setEnabled(false);
        cmdPreview->setEnabled(false);
    } else if (kind == kSummary || kind == kTotals) {
        cboPayer->setEnabled(true);
        cboSort->setEditText(QStringLiteral("Select Sort Option"));
        cboSort->setEnabled(false);
        cmdPreview->setEnabled(false);
    }
}

// The ID "0" stands for all payers, and any other pick gives its CompanyID. The text is what
// decides, so the right item must be current before this is called.
void frmPrintCriteria::TakePayerPick()
{
    txtPayerID->setText(cboPayer->currentText() == kAllPayers ? QStringLiteral("0") : cboPayer->currentData().toString());
}

void frmPrintCriteria::cboPayer_Click()
{
    // The payer picked from the list stays picked, though an earlier payer's text reads
    // alike; a typed text picks the first payer it begins.
    const int picked = PickedOrFirstBeginning(*cboPayer);
    if (picked >= 0) {
        // Makes the item current so that its text and its data belong together when TakePayerPick
        // and LoadReportRecipients read them.
        cboPayer->setCurrentIndex(picked);
        if (m_hooks.setCompIndex)
            m_hooks.setCompIndex(picked - 1);
    }
    TakePayerPick();
    // With "All Payers" as the only item there is nothing to report on, so the choices behind it
    // stay shut.
    if (cboPayer->count() == 1) {
        cboRecipient->setEnabled(false);
        cboTaxForms->setEnabled(false);
        return;
    }
    const QString kind = cboReports->currentText();
    const bool all = cboPayer->currentText() == kAllPayers;
    const QString payerText = all ? kAllPayers : cboPayer->currentText();
    // Shows a long payer text from its beginning instead of its end.
    cboPayer->lineEdit()->setCursorPosition(0);
    if (kind == QLatin1String("Payer/Recipient Report")) {
        cboSort->setEnabled(true);
        cmdPreview->setEnabled(true);
        txtPayer->setText(payerText);
        // The global is empty for all payers, whereas txtPayer holds the words "All Payers".
        gCurrentPayer = all ? QString() : payerText;
        cboRecipient->setEditText(kAllRecipients);
        cboRecipient->setEnabled(false);
        cboSort->setFocus();
    } else if (kind == kSummary || kind == kTotals) {
        txtPayer->setText(payerText);
        gCurrentPayer = all ? QString() : payerText;
        // With all payers there is no recipient to choose, so that step is skipped and the form
        // list opens directly. For a single payer the form list stays shut until
        // cboRecipient_Click opens it.
        if (all) {
            cboRecipient->clear();
            cboRecipient->setEditText(kAllRecipients);
            cboRecipient->setEnabled(false);
            cboTaxForms->setEnabled(true);
        } else {
            cboRecipient->setEnabled(true);
            LoadReportRecipients();
            cboRecipient->setFocus();
            cboTaxForms->setEnabled(false);
        }
        cboTaxForms->clear();
        LoadReportForms();
        if (kind == kTotals) {
            // The same index is removed twice on purpose: once 1095-B is gone, 1095-C has moved up
            // to 0. The totals list then starts with 1098.
            cboTaxForms->removeItem(0);
            cboTaxForms->removeItem(0);
        }
        cboTaxForms->setEditText(QStringLiteral("Select Form"));
    }
}

// "0" stands for all recipients. Any other item gives its PERSID and SSN; the "NONE" item has no
// data and leaves both boxes empty.
void frmPrintCriteria::TakeRecipientPick()
{
    if (cboRecipient->currentText() == kAllRecipients) {
        txtPersID->setText(QStringLiteral("0"));
        return;
    }
    txtPersID->setText(cboRecipient->currentData().toString());
    txtTIN->setText(cboRecipient->currentData(kTinRole).toString());
}

void frmPrintCriteria::cboRecipient_Click()
{
    TakeRecipientPick();
    cboRecipient->lineEdit()->setCursorPosition(0);
    if (cboRecipient->count() > 0 && cboRecipient->itemText(0) == QLatin1String("NONE")) {
        cboTaxForms->setEditText(QStringLiteral("Select Form"));
        cboTaxForms->setEnabled(false);
        cboSort->setEnabled(false);
        cmdPreview->setEnabled(false);
        return;
    }
    const QString kind = cboReports->currentText();
    if (kind == kSummary || kind == kTotals) {
        cboTaxForms->setEnabled(true);
        cboTaxForms->setFocus();
        // The sort order can be chosen only when the report covers all recipients; a single
        // recipient shuts the list.
        cboSort->setEnabled(cboRecipient->currentText() == kAllRecipients);
        cmdPreview->setEnabled(true);
    }
}

// On the all-payers path the recipient step is skipped, so this is where preview is enabled.
// cboPayer_Click has set the recipient text to "All Recipients" there, which opens the sort list
// as well.
void frmPrintCriteria::cboTaxForms_Click()
{
    cboSort->setEnabled(cboRecipient->currentText() == kAllRecipients);
    cmdPreview->setEnabled(true);
}

void frmPrintCriteria::cmdPreview_Click()
{
    // A second press while a report runs is refused.
    if (m_running)
        return;
    m_running = true;
    // A snapshot taken before the run; RunReport works on this copy and not on the controls.
    ReportChoice current = choice();
    if (m_hooks.makeOutput) {
        // Kept in a member so that the output outlives this call. The next run replaces it, which
        // destroys the earlier one.
        m_output = m_hooks.makeOutput(this);
    } else {
        auto preview = std::make_unique<PreviewReportOutput>(this, QStringLiteral("Preview"));
        preview->dataFile = m_db.GetDBName();
        preview->ownFiles = ProgramOwnFiles(AppPathSlash());
        preview->prompter = &m_prompter;
        m_output = std::move(preview);
    }
    ReportEngine engine(m_db, m_prompter);
    RunReport(m_db, engine, *m_output, m_prompter, current);
    // The run can leave another sort text in the snapshot; the screen then takes it over, so it
    // shows the order that was used.
    if (current.sortText != cboSort->currentText())
        cboSort->setEditText(current.sortText);
    m_running = false;
}

void frmPrintCriteria::cmdHelp_Click()
{
    if (m_hooks.showHelp)
        m_hooks.showHelp();
}

void frmPrintCriteria::cmdClose_Click()
{
    close();
}

// Fills in a text when the report or payer list loses focus while empty. The event still goes on
// to the base class, so the list handles its own focus change as usual.
bool frmPrintCriteria::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut) {
        if (watched == cboReports && cboReports->currentText().isEmpty())
            cboReports->setEditText(QStringLiteral("Select Report"));
        else if (watched == cboPayer && cboPayer->currentText().isEmpty())
            cboPayer->setEditText(kAllPayers);
    }
    return QDialog::eventFilter(watched, event);
}
