#include "frmDataImportPrep.h"

#include "ComboPick.h"
#include "FocusLeave.h"

#include "ClickableLabel.h"
#include "HelpWindow.h"
#include "FrmImportTextFile.h"
#include "ImportForm.h"
#include "ImportForms.h"
#include "ImportFormTypes.h"
#include "ImportFrame.h"
#include "ImportPayer.h"
#include "ImportRecipientList.h"
#include "ImportReset.h"
#include "ImportSheetGrid.h"
#include "ImportTemplates.h"
#include "PayerScreenQueries.h"

#include "AppPath.h"
#include "BusyPointer.h"
#include "DBObj.h"
#include "EntryGuard.h"
#include "FileChooser.h"
#include "MsgBoxHooked.h"
#include "NavigatorState.h"
#include "Prompter.h"
#include "SqlFunctions.h"
#include "TableBuilders.h"
#include "TwipsGeometry.h"
#include "TypedKey.h"

#include <QFocusEvent>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QTimer>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QWindow>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <utility>

namespace {

const QString kTitle = QStringLiteral("Import Data");
const QString kErrorsFound = QStringLiteral("There were errors found during the import process.  To view the specific errors, go "
                                            "to Payers & Recipients in the navigation bar, select View Import Error List then "
                                            "select the Error List from the drop down menu.");

template <typename T>
T* named(T* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

} // namespace

frmDataImportPrep::frmDataImportPrep(DBObj& db, Prompter& prompter, FileChooser& files, QWidget* parent)
    : QDialog(parent), m_db(db),
      m_dialogs(prompter, files, [this] { return QGuiApplication::focusWindow() == windowHandle(); }),
      m_prompter(m_dialogs), m_files(m_dialogs)
{
    setObjectName(QStringLiteral("frmDataImportPrep"));
    setWindowTitle(kTitle);
    setModal(true);
    m_dialogs.standOver(*this);

    cboCompany = named(new QComboBox(this), "cboCompany");
    cboCompany->setEditable(true);
    cboCompany->setInsertPolicy(QComboBox::NoInsert);
    cboCompany->setMaxVisibleItems(16);
    cboTaxForm = named(new QComboBox(this), "cboTaxForm");
    cboTaxForm->setEditable(true);
    cboTaxForm->setInsertPolicy(QComboBox::NoInsert);
    cboTaxForm->setMaxVisibleItems(16);
    // The typed payer and form type are looked up among the items as typing could have
    // given them: without control characters.
    EntryGuard::AsTyped(*cboCompany);
    EntryGuard::AsTyped(*cboTaxForm);
    optSpreadsheet = named(new QRadioButton(QStringLiteral("Spreadsheet (Excel)"), this), "optSpreadsheet");
    optASCII = named(new QRadioButton(QStringLiteral("ASCII (Text)"), this), "optASCII");
    optNone = named(new QRadioButton(QStringLiteral("Mix"), this), "optNone");
    optSSN = named(new QRadioButton(QStringLiteral("All SSN"), this), "optSSN");
    optEIN = named(new QRadioButton(QStringLiteral("All EIN"), this), "optEIN");
    auto* sourceGroup = new QButtonGroup(this);
    sourceGroup->addButton(optSpreadsheet);
    sourceGroup->addButton(optASCII);
    auto* tinGroup = new QButtonGroup(this);
    tinGroup->addButton(optNone);
    tinGroup->addButton(optSSN);
    tinGroup->addButton(optEIN);
    optNone->setChecked(true);
    lblRecordNumber = named(new QLabel(QStringLiteral("# of Records to Import:"), this), "lblRecordNumber");
    txtExcelRecord = named(new QLineEdit(this), "txtExcelRecord");
    txtExcelRecord->installEventFilter(this);
    guardRecordCount();
    txtYear = named(new QLineEdit(QStringLiteral("Year"), this), "txtYear");
    // No key rule: what is pasted goes in without the tabs and line ends a copy brings.
    EntryGuard::AsTyped(*txtYear);
    txtYear->installEventFilter(this);
    txtYear->setVisible(false);
    txtOriginal = named(new QLineEdit(this), "txtOriginal");
    txtErrors = named(new QLineEdit(this), "txtErrors");
    txtTotal = named(new QLineEdit(this), "txtTotal");
    for (QLineEdit* carrier : {txtOriginal, txtErrors, txtTotal})
        carrier->setVisible(false);
    cmdImport = named(new QPushButton(QStringLiteral("Import"), this), "cmdImport");
    cmdImport->setToolTip(QStringLiteral(" Import tax file for this payer "));
    cmdDBReset = named(new QPushButton(QStringLiteral("Reset Database"), this), "cmdDBReset");
    cmdDBReset->setToolTip(QStringLiteral(" Delete the imported tax file "));
    cmdTemplate = named(new QPushButton(QStringLiteral("Get Template"), this), "cmdTemplate");
    cmdImportHelp = named(new QPushButton(QStringLiteral("Help"), this), "cmdImportHelp");
    cmdImportHelp->setToolTip(QStringLiteral("Open the Help file"));
    cmdClose = named(new QPushButton(QStringLiteral("Close"), this), "cmdClose");
    SSPanel = named(new QLabel(this), "SSPanel");
    SSPanel->setFrameShape(QFrame::Panel);
    SSPanel->setFrameShadow(QFrame::Sunken);
    // The panel takes the screen's width, whatever it says: a long caption wraps, and the
    // summary an import ends with keeps to its lines.
    SSPanel->setWordWrap(true);
    SSPanel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    lblDirectory = named(new QLabel(this), "lblDirectory");
    lblDirectory->setVisible(false);
    lblCSV = named(new ClickableLabel(QStringLiteral("Instructions for importing from CSV files"), this), "lblCSV");
    lblCSV->makeLink(true);
    m_sheetGrid = new ImportSheetGrid(this);
    gridExcel = named(new QTableView(this), "gridExcel");
    gridExcel->setModel(m_sheetGrid);
    gridExcel->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The row numbers' column is 475 twips wide.
    gridExcel->verticalHeader()->setFixedWidth(TwipsToPixelsX(*this, 475));

    auto* choices = new QGridLayout;
    choices->addWidget(new QLabel(QStringLiteral("Payer/Company:"), this), 0, 0);
    choices->addWidget(cboCompany, 0, 1, 1, 3);
    choices->addWidget(new QLabel(QStringLiteral("Select Import Template:"), this), 1, 0);
    choices->addWidget(cboTaxForm, 1, 1);
    choices->addWidget(txtYear, 1, 2);
    choices->addWidget(new QLabel(QStringLiteral("Choose Format to Import:"), this), 2, 0);
    choices->addWidget(optSpreadsheet, 2, 1);
    choices->addWidget(optASCII, 2, 2);
    auto* tinBox = new QGroupBox(QStringLiteral("TIN"), this);
    auto* tinLayout = new QHBoxLayout(tinBox);
    tinLayout->addWidget(optNone);
    tinLayout->addWidget(optSSN);
    tinLayout->addWidget(optEIN);
    choices->addWidget(tinBox, 3, 1, 1, 2);
    choices->addWidget(lblRecordNumber, 4, 0);
    choices->addWidget(txtExcelRecord, 4, 1);
    choices->addWidget(lblCSV, 5, 0, 1, 3);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {cmdImport, cmdDBReset, cmdTemplate, cmdImportHelp, cmdClose})
        buttons->addWidget(button);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(choices);
    layout->addWidget(gridExcel, 1);
    layout->addLayout(buttons);
    layout->addWidget(SSPanel);
    // The screen is as wide from the start as the panel's summary needs, hidden or shown.
    layout->addStrut(statusPanelWidth());

    connect(cboCompany, &QComboBox::activated, this, &frmDataImportPrep::cboCompany_Click);
    connect(cboCompany->lineEdit(), &QLineEdit::returnPressed, this, &frmDataImportPrep::cboCompany_Click);
    // The form type's click runs at every choice: a change of entry, by the user or the
    // program, and the user's choice of the entry already shown, which changes nothing
    // (the 1095 notice comes each time). A choice that changes the entry runs it once: the
    // mark is cleared only after the click is over, since the notice's own round of events
    // comes before the list reports the choice, and only by the change that set it.
    connect(cboTaxForm, &QComboBox::currentIndexChanged, this, [this] {
        const quint64 change = ++m_formChanges;
        m_formChoiceRan = true;
        cboTaxForm_Click();
        QTimer::singleShot(0, this, [this, change] {
            if (change == m_formChanges)
                m_formChoiceRan = false;
        });
    });
    connect(cboTaxForm, &QComboBox::activated, this, [this] {
        if (!m_formChoiceRan)
            cboTaxForm_Click();
        m_formChoiceRan = false;
    });
    connect(cmdImport, &QPushButton::clicked, this, &frmDataImportPrep::cmdImport_Click);
    connect(cmdDBReset, &QPushButton::clicked, this, &frmDataImportPrep::cmdDBReset_Click);
    connect(cmdTemplate, &QPushButton::clicked, this, &frmDataImportPrep::cmdTemplate_Click);
    connect(cmdImportHelp, &QPushButton::clicked, this, &frmDataImportPrep::cmdImportHelp_Click);
    connect(lblCSV, &ClickableLabel::clicked, this, &frmDataImportPrep::cmdImportHelp_Click);
    connect(cmdClose, &QPushButton::clicked, this, &frmDataImportPrep::cmdClose_Click);
    connect(qApp, &QGuiApplication::focusWindowChanged, this, &frmDataImportPrep::focusWindowChanged);
}

frmDataImportPrep::~frmDataImportPrep()
{
    // The wizards go with the screen after its members and lists: none of them may reach
    // back then.
    for (FrmImportTextFile* wizard : findChildren<FrmImportTextFile*>(Qt::FindDirectChildrenOnly))
        disconnect(wizard, nullptr, this, nullptr);
}

void frmDataImportPrep::Form_Load()
{
    PayerList();
    FillFormTypeList();
    selectFirstFormType();
    ResetImportChoices();
    DisableImportCommands();
    setStyleSheet(QStringLiteral("QDialog, QLabel, QGroupBox { background-color: #E0E0E0; }"));
    if (!m_payer)
        cboCompany->setEditText(QStringLiteral("Select Payer"));
    // Over the main window, once the controls are as they open: centred across it, and
    // 1000 twips above its middle.
    if (const QWidget* main = parentWidget() ? parentWidget()->window() : nullptr) {
        const QSize own = sizeHint();
        const QPoint origin = main->mapToGlobal(QPoint(0, 0));
        const int top = std::max(0, (main->height() - own.height() - TwipsToPixelsY(*this, 1000)) / 2);
        const int left = std::max(0, (main->width() - own.width()) / 2);
        move(origin + QPoint(left, top));
    }
}

void frmDataImportPrep::presetPayer(qint64 key)
{
    for (int i = 0; i < cboCompany->count(); ++i) {
        if (cboCompany->itemData(i).toLongLong() == key) {
            cboCompany->setCurrentIndex(i);
            cboCompany_Click();
            return;
        }
    }
}

void frmDataImportPrep::PayerList()
{
    cboCompany->clear();
    for (const ImportPayerEntry& entry : ImportPayerEntries(m_db))
        cboCompany->addItem(entry.text, entry.key);
}

void frmDataImportPrep::FillFormTypeList()
{
    const QSignalBlocker block(cboTaxForm);
    cboTaxForm->clear();
    for (const ImportFormType& type : ImportFormTypes())
        cboTaxForm->addItem(type.caption);
    cboTaxForm->setCurrentIndex(-1);
}

void frmDataImportPrep::ResetImportChoices()
{
    cboTaxForm->setEditText(QString());
    optASCII->setChecked(false);
    optSpreadsheet->setChecked(true);
}

void frmDataImportPrep::DisableImportCommands()
{
    setCommandEnabled(cmdDBReset, false);
    cmdTemplate->setEnabled(false);
    setCommandEnabled(cmdImport, false);
    SSPanel->setVisible(false);
}

void frmDataImportPrep::EnableImportCommands()
{
    setCommandEnabled(cmdDBReset, true);
    setCommandEnabled(cmdImport, true);
    cmdTemplate->setEnabled(true);
    SSPanel->setVisible(true);
}

int frmDataImportPrep::statusPanelWidth() const
{
    // Every line a summary can show, of every form, with each count up to the largest an
    // import makes (no file holds more records than a worksheet has rows or a text file
    // bytes) written in one digit, so the widest digit's line is among them.
    const qint64 largest = std::max<qint64>(kImportSheetRows, kTextImportMaxBytes);
    const qsizetype digits = QString::number(largest).size();
    // The line that says a file is imported, from a workbook and from a text file.
    QStringList doneTexts;
    for (const ImportFormType& type : ImportFormTypes())
        doneTexts << ImportDoneText(type.caption) << ImportTextDoneText(type.formCode);
    const QFontMetrics metrics(SSPanel->font());
    int widest = 0;
    for (char digit = '0'; digit <= '9'; ++digit) {
        ImportRun run;
        run.original = run.errors = run.total = run.listed = QString(digits, QLatin1Char(digit)).toLongLong();
        for (const QString& done : std::as_const(doneTexts)) {
            for (const QString& line : ImportSummaryText(done, run).split(QLatin1Char('\n')))
                widest = std::max(widest, metrics.horizontalAdvance(line));
        }
    }
    // A framed label keeps half an "x" free before its text.
    const int indent = SSPanel->indent() >= 0 ? SSPanel->indent()
                       : SSPanel->frameWidth() > 0 ? metrics.horizontalAdvance(QLatin1Char('x')) / 2
                                                   : 0;
    // The frame and the contents margins around the text.
    const int around = SSPanel->width() - SSPanel->contentsRect().width();
    return widest + indent + 2 * SSPanel->margin() + around;
}

void frmDataImportPrep::setCommandEnabled(QPushButton* command, bool enabled)
{
    const auto locked = m_afterWizard.find(command);
    if (locked != m_afterWizard.end())
        locked.value() = enabled;
    else
        command->setEnabled(enabled);
}

void frmDataImportPrep::lockForWizard()
{
    // A wizard that follows another finds the controls locked already, and what they are
    // to be after it kept.
    if (!m_afterWizard.isEmpty())
        return;
    for (QWidget* control : std::initializer_list<QWidget*>{cboCompany, cboTaxForm, cmdImport, cmdDBReset}) {
        m_afterWizard.insert(control, control->isEnabled());
        control->setEnabled(false);
    }
}

void frmDataImportPrep::unlockAfterWizard()
{
    const QHash<QWidget*, bool> after = std::exchange(m_afterWizard, {});
    for (auto it = after.cbegin(); it != after.cend(); ++it)
        it.key()->setEnabled(it.value());
}

void frmDataImportPrep::selectFirstFormType()
{
    if (cboTaxForm->currentIndex() != 0) {
        cboTaxForm->setCurrentIndex(0);
        return;
    }
    // Already at the first entry, its text emptied by a reset: it shows the entry again.
    cboTaxForm->setEditText(cboTaxForm->itemText(0));
    cboTaxForm_Click();
}

bool frmDataImportPrep::payerChosen() const
{
    const QString text = cboCompany->currentText();
    return NavigatorState::namesPayer(text) && m_payer.has_value();
}

void frmDataImportPrep::showStatus(const QString& caption)
{
    SSPanel->setText(caption);
    SSPanel->repaint();
}

void frmDataImportPrep::showSheet(const SheetRead& read, qint64 firstDataRow, const ImportSheetReading& reading,
                                  qint64 records, int columns, int lettered, int rowNumberTwips)
{
    const SheetReadingPasses passes = ReadingPasses(reading, firstDataRow, records);
    if (passes.dataRows == 0)
        return;
    gridExcel->verticalHeader()->setFixedWidth(TwipsToPixelsX(*this, rowNumberTwips));
    // Every sheet row from the first record on that the grid shows, empty ones included,
    // so each record stands in the grid where the sheet has it.
    QList<QStringList> rows;
    const qsizetype held = std::clamp<qsizetype>(std::min<qint64>(read.rows.size(), passes.lastShownRow) - (firstDataRow - 1),
                                                 0, passes.dataRows);
    rows.reserve(held);
    for (qsizetype k = 0; k < held; ++k)
        rows.append(read.rows.at(firstDataRow - 1 + k));
    m_sheetGrid->load(read.rows.value(0), rows, columns, lettered, passes.dataRows, passes.numberedRows);
    // Each sheet row passed is counted; the grid and the count are drawn for the first
    // row, then at most every 50 ms and after the last row, without taking any input
    // meanwhile. Once the last row is passed the grid holds every row it has.
    QElapsedTimer drawn;
    drawn.start();
    const auto draw = [this] {
        gridExcel->doItemsLayout();
        gridExcel->scrollToBottom();
        gridExcel->repaint();
        gridExcel->viewport()->repaint();
        SSPanel->repaint();
    };
    draw();
    for (qint64 row = passes.firstRow; row <= passes.lastRow; ++row) {
        if (row == passes.firstRow || row == passes.lastRow || drawn.elapsed() >= 50) {
            m_sheetGrid->showRows(row == passes.lastRow ? passes.dataRows : std::max<qint64>(0, row - firstDataRow + 1));
            SSPanel->setText(QStringLiteral("Reading: ") + QString::number(row - passes.countOffset)
                             + QStringLiteral(" records"));
            draw();
            drawn.restart();
        }
    }
}

void frmDataImportPrep::resetGrid()
{
    m_sheetGrid->clear();
}

void frmDataImportPrep::cboCompany_Click()
{
    // The payer picked (or preset) is the one whose key its entry carries, though another
    // payer's entry reads alike; a typed text picks the first entry it begins.
    const int found = PickedOrFirstBeginning(*cboCompany, true);
    std::optional<ImportPayer> payer;
    if (found >= 0) {
        cboCompany->setCurrentIndex(found);
        payer = LoadImportPayer(m_db, cboCompany->itemData(found).toLongLong());
    }
    if (!payer) {
        m_payer.reset();
        DisableImportCommands();
        cboCompany->setEditText(QStringLiteral("Select Payer"));
        cboTaxForm->setEditText(QStringLiteral("Select Template"));
        return;
    }
    m_payer = payer;
    EnableImportCommands();
    selectFirstFormType();
    txtExcelRecord->setFocus();
}

void frmDataImportPrep::cboTaxForm_Click()
{
    const QString caption = cboTaxForm->currentText();
    const ImportFormType* type = FindImportFormType(caption);
    if (type && !type->formCode.isEmpty())
        m_formList = type->formCode;
    if (!caption.isEmpty()) {
        setCommandEnabled(cmdDBReset, true);
        cmdTemplate->setEnabled(true);
        txtYear->setVisible(caption == QLatin1String("W-2C"));
    }
    SSPanel->clear();
    if (caption == QLatin1String("1095-B") || caption == QLatin1String("1095-C")) {
        const bool b = caption == QLatin1String("1095-B");
        const QString part = b ? QStringLiteral("Part IV") : QStringLiteral("Part III");
        m_prompter.msgBox(QStringLiteral("When importing ") + caption + QStringLiteral(" data, a maximum of 6 covered individuals can be imported in ")
                              + part + QStringLiteral(".\r\n\r\nIf there are more than 6 covered individuals all others will need to be "
                                                      "manually entered on the form on tab ")
                              + part + QStringLiteral(" (Continued) after importing the initial data."),
                          0, caption + QStringLiteral(" Import Notice"));
    }
    // The W-2C import's staging table, added where a data file lacks it; one that has it
    // keeps the table and its rows.
    Createy15W2C(m_db);
    lblRecordNumber->setVisible(true);
    txtExcelRecord->setVisible(true);
}

void frmDataImportPrep::cancelled()
{
    m_append = false;
    txtExcelRecord->clear();
    setCommandEnabled(cmdImport, false);
}

void frmDataImportPrep::cmdDBReset_Click()
{
    if (!payerChosen()) {
        m_prompter.msgBox(QStringLiteral("Please select a payer first."), int(MsgIcon::Information), kTitle);
        return;
    }
    const ImportFormType* type = FindImportFormType(cboTaxForm->currentText());
    if (!type || !m_payer)
        return;
    const MsgResult answer = m_prompter.msgBox(ImportResetQuestion(*type), int(MsgIcon::Critical) + int(MsgButtons::YesNo),
                                               QStringLiteral("Delete Data"));
    if (answer != MsgResult::Yes)
        return;
    QString reason;
    const QString failed = ResetImportData(m_db, *type, m_payer->key, m_payer->tin, &reason);
    if (!failed.isEmpty())
        m_prompter.msgBox(QStringLiteral("The data could not be deleted and nothing was changed. The step that failed: ") + failed
                              + (reason.isEmpty() ? QString() : QStringLiteral("\r\n") + reason),
                          int(MsgIcon::Critical), kTitle);
}

void frmDataImportPrep::cmdTemplate_Click()
{
    const QString caption = cboTaxForm->currentText();
    const ImportFormType* type = FindImportFormType(caption);
    if (!type || ImportTemplateFor(*type).isEmpty())
        return;
    FileChooser::Request request;
    request.title = QStringLiteral("Create ") + caption + QStringLiteral(" Spreadsheet");
    request.startFolder = AppPathSlash();
    request.fileName = caption;
    // The templates are Office Open XML workbooks, whatever their names in the
    // templates folder say: the copy is named for what it holds.
    request.filters = QStringLiteral("MS Excel (*.xlsx)");
    request.defaultSuffix = QStringLiteral("xlsx");
    const QString path = m_files.saveFile(request);
    if (path.isEmpty())
        return;
    QString refusal;
    switch (CopyImportTemplate(AppPathSlash(), *type, path, m_db.GetDBName(), &refusal)) {
    case TemplateCopy::Copied:
        break;
    case TemplateCopy::NoTemplate:
        m_prompter.msgBox(QStringLiteral("The template ") + ImportTemplateFolder(AppPathSlash())
                              + ImportTemplateFor(*type).fileName
                              + QStringLiteral(" is missing or cannot be read. Please install the program again."),
                          int(MsgIcon::Critical), kTitle);
        break;
    case TemplateCopy::NotWritten:
        m_prompter.msgBox(QStringLiteral("The template could not be written to ") + path + QLatin1Char('.'),
                          int(MsgIcon::Critical), kTitle);
        break;
    case TemplateCopy::Refused:
        m_prompter.msgBox(QStringLiteral("The template could not be written to ") + path + QStringLiteral(".\r\n")
                              + refusal + QStringLiteral(" Choose another name for the template."),
                          int(MsgIcon::Exclamation), kTitle);
        break;
    }
}

void frmDataImportPrep::cmdImport_Click()
{
    SSPanel->setVisible(true);
    const QString caption = cboTaxForm->currentText();
    const int info = int(MsgIcon::Information);
    if (!payerChosen()) {
        m_prompter.msgBox(QStringLiteral("Please select a payer first."), info, kTitle);
        return;
    }
    if (!optSpreadsheet->isChecked() && !optASCII->isChecked()) {
        m_prompter.msgBox(QStringLiteral("Please select data file format first."), info, kTitle);
        return;
    }
    // A typed text that names no form type is refused like an empty one.
    if (caption.isEmpty() || !FindImportFormType(caption)) {
        m_prompter.msgBox(QStringLiteral("Please select type of tax form."), info, kTitle);
        return;
    }
    if (txtExcelRecord->text().isEmpty()) {
        m_prompter.msgBox(QStringLiteral("Please enter number of records to import."), info, kTitle);
        txtExcelRecord->setFocus();
        return;
    }
    const bool recipients = caption == QLatin1String("Recipients List");
    const QString question =
        recipients ? QStringLiteral("You are about to import a list of recipients for this payer/company?     \r\n\r\n"
                                    "Please select whether you would like to overwrite existing recipient records or add to "
                                    "existing recipient records.\r\n")
                   : QStringLiteral("You are about to import a list of tax data of ") + caption
                         + QStringLiteral(" for this payer/company?  \r\n\r\nPlease select whether you would like to overwrite existing ")
                         + caption + QStringLiteral(" records or add to existing ") + caption + QStringLiteral(" records.");
    const MsgResult answer = MsgBoxHooked(m_prompter, question, kTitle, int(MsgIcon::Question), 512, 0, 0,
                                          QStringLiteral("Overwrite"), QStringLiteral("Add"), QStringLiteral("Cancel"));
    if (answer == MsgResult::Yes) {
        m_append = false;
    } else if (answer == MsgResult::No) {
        m_append = true;
    } else {
        cancelled();
        return;
    }

    if (optSpreadsheet->isChecked()) {
        importSpreadsheet(caption);
        return;
    }
    // The text path.
    if (recipients) {
        m_prompter.msgBox(QStringLiteral("You should save recipients list\r\nin Excel file format before continue the process."),
                          info, kTitle);
        return;
    }
    const ImportFormType* type = FindImportFormType(caption);
    const ImportForm* form = type ? FindImportForm(type->formCode) : nullptr;
    if (!form) {
        // The form types whose import is not built run no step.
        showStatus(QStringLiteral(" Tax file import is canceled."));
        cancelled();
        return;
    }
    if (!textImportYear(*form))
        return;
    // The counts of an earlier import are no longer this one's.
    for (QLineEdit* count : {txtOriginal, txtErrors, txtTotal})
        count->clear();
    ImportTextTaxFile(*form);
}

bool frmDataImportPrep::allSsnChosen() const
{
    return optSSN->isChecked();
}

std::optional<QString> frmDataImportPrep::importYear()
{
    // The year is the number the box begins with ("2016x" is 2016); one too large to
    // read is no year either.
    const QString text = txtYear->text();
    const std::optional<double> year = VbVal(text);
    if ((!year || *year > 2015) && text != QLatin1String("Year")) {
        m_prompter.msgBox(QStringLiteral("Invalid year. Please select other year."), int(MsgIcon::Critical), kTitle);
        return std::nullopt;
    }
    return text;
}

std::optional<QString> frmDataImportPrep::textImportYear(const ImportForm& form)
{
    if (form.yearField.isEmpty())
        return txtYear->text();
    return importYear();
}

void frmDataImportPrep::ImportTextTaxFile(const ImportForm& form)
{
    FileChooser::Request request;
    request.title = QStringLiteral("Open Data File");
    request.startFolder = AppPathSlash();
    // The text files of both kinds at first, as a spreadsheet saves them.
    request.filters = QStringLiteral("Text File (*.txt *.csv);;Text File (*.txt);;Comma Separate Value (*.csv)");
    request.defaultSuffix = QStringLiteral("txt");
    const QString path = m_files.openFile(request);
    if (path.isEmpty() || cboTaxForm->currentText().isEmpty())
        return;
    // The wizard does not wait: the import screen stays usable. It imports the form type
    // and payer the question named, for which the lists that choose them wait until it
    // is gone.
    if (m_textWizard) {
        // A wizard that gives way to the next one leaves the lists to it. It is told so
        // here rather than asked when it goes: by then it is only a QWidget, and reading
        // the pointer kept to it as a wizard would be undefined.
        disconnect(m_textWizard, &QObject::destroyed, this, nullptr);
        m_textWizard->close();
    }
    m_textWizard = new FrmImportTextFile(m_db, m_prompter, *this, path, form.stagingTable(), this);
    m_textWizard->setAttribute(Qt::WA_DeleteOnClose);
    m_dialogs.watch(*m_textWizard);
    lockForWizard();
    // However it goes (Process, Cancel, its close box, the screen closing), it is deleted.
    connect(m_textWizard, &QObject::destroyed, this, &frmDataImportPrep::unlockAfterWizard);
    m_textWizard->show();
}

void frmDataImportPrep::importSpreadsheet(const QString& caption)
{
    const ImportFormType* type = FindImportFormType(caption);
    const ImportForm* form = type ? FindImportForm(type->formCode) : nullptr;
    // A count no worksheet can hold is refused before any file is asked for.
    const ImportRecordCount records = ReadImportRecordCount(txtExcelRecord->text(), form ? form->firstDataRow : 2);
    if (!records.refusal.isEmpty()) {
        m_prompter.msgBox(records.refusal, int(MsgIcon::Information), kTitle);
        txtExcelRecord->setFocus();
        return;
    }
    if (caption == QLatin1String("Recipients List")) {
        ImportRecipientList(records.records);
        return;
    }
    if (!form) {
        // The form types whose import is not built run no step.
        showStatus(QStringLiteral(" Tax file import is canceled."));
        cancelled();
        return;
    }
    const std::optional<QString> year = importYear();
    if (!year)
        return;
    txtOriginal->clear();
    txtErrors->clear();
    txtTotal->clear();

    FileChooser::Request request;
    request.title = QStringLiteral("Open Tax File");
    request.startFolder = AppPathSlash();
    request.filters = QStringLiteral("MS Excel (*.xls *.xlsx)");
    request.defaultSuffix = QStringLiteral("xls");
    const QString path = m_files.openFile(request);
    if (path.isEmpty()) {
        cboTaxForm->setEditText(QString());
        showStatus(QStringLiteral(" Tax file import is canceled."));
        cancelled();
        return;
    }
    lblDirectory->setText(path);

    ImportRun run;
    run.payer = *m_payer;
    run.formCode = form->formCode;
    run.append = m_append;
    run.allSsn = allSsnChosen();
    run.year = *year;
    run.status = [this](const QString& text) { showStatus(text); };
    run.summaryStatus = m_showUpdate;
    // The arrow with the hourglass from the chosen file to the end of the import, the
    // hourglass alone while the sheet is read; each message comes with the pointer back.
    BusyPointer busy;
    std::optional<BusyPointer> reading(std::in_place, Qt::WaitCursor);
    const ImportSheet sheet = ReadImportSheet(*form, path, records.records);
    // A workbook without the form's sheet imports nothing; one that cannot be read
    // ends the import before anything is changed.
    if (!sheet.read.ok() && sheet.read.status != WorkbookStatus::NoSheet) {
        reading.reset();
        busy.release();
        showStatus(QString());
        m_prompter.msgBox(QStringLiteral("The workbook could not be read: ") + sheet.read.detail
                              + QStringLiteral(" Nothing was imported."),
                          int(MsgIcon::Critical), kTitle);
        return;
    }
    // The row numbers' column is 450 twips wide on the W-2G, 475 on the others.
    showSheet(sheet.read, form->firstDataRow, form->reading, records.records, form->sheetColumnsRead(),
              form->sheetColumnsLettered(), form->formCode == QLatin1String("W2G") ? 450 : 475);
    reading.reset();
    EinPrefixTable prefixes(m_db);
    const ImportOutcome outcome = RunImport(m_db, run, *form, sheet, prefixes);
    resetGrid();
    busy.release();
    if (outcome.result == ImportResult::Failed) {
        showStatus(QString());
        m_prompter.msgBox(ImportFailedText(outcome.failedStep, outcome.reason),
                          int(MsgIcon::Critical), kTitle);
        return;
    }
    showImported(run, ImportDoneText(caption));
}

void frmDataImportPrep::showImported(const ImportRun& run, const QString& done)
{
    txtOriginal->setText(ImportCountText(run.original));
    txtErrors->setText(ImportCountText(run.errors));
    txtTotal->setText(ImportCountText(run.total));
    showStatus(ImportCountsText(run));
    // Rows in the error list are told of, those for returns refused and those listed for
    // returns imported all the same.
    if (run.wroteErrorRows())
        m_prompter.msgBox(kErrorsFound, int(MsgIcon::Exclamation), QStringLiteral("Errors Found"));
    showStatus(ImportSummaryText(done, run));
}

void frmDataImportPrep::ImportRecipientList(qint64 records)
{
    const QString wrongSheet = QStringLiteral("Wrong worksheet for ") + cboTaxForm->currentText()
                               + QStringLiteral(" is selected.\r\nAnd worksheet should be named: RecipientList");
    FileChooser::Request request;
    request.title = QStringLiteral("Open recipient/payee file");
    request.startFolder = AppPathSlash();
    request.filters = QStringLiteral("MS Excel (*.xls *.xlsx)");
    request.defaultSuffix = QStringLiteral("xls");
    const QString path = m_files.openFile(request);
    if (path.isEmpty())
        return;
    lblDirectory->setText(path);

    ImportRun run;
    run.payer = *m_payer;
    run.append = m_append;
    run.status = [this](const QString& text) { showStatus(text); };
    // The hourglass while the sheet is read, the arrow with the hourglass while its rows
    // are checked and saved; each message comes with the pointer back.
    std::optional<BusyPointer> reading(std::in_place, Qt::WaitCursor);
    const RecipientSheet sheet = ReadRecipientSheet(path, records);
    // A workbook that cannot be read ends the import before anything is changed; one
    // without the sheet stages nothing.
    if (!sheet.read.ok() && sheet.read.status != WorkbookStatus::NoSheet) {
        reading.reset();
        showStatus(QString());
        m_prompter.msgBox(QStringLiteral("The workbook could not be read: ") + sheet.read.detail
                              + QStringLiteral(" Nothing was imported."),
                          int(MsgIcon::Critical), kTitle);
        return;
    }
    // The list's columns, lettered, and a spare one after them.
    const int listColumns = int(RecipientSheetColumns().size());
    showSheet(sheet.read, kImportSheetFromRow2.firstDataRow, kImportSheetFromRow2.reading, records, listColumns + 1,
              listColumns, 450);
    reading.reset();
    EinPrefixTable prefixes(m_db);
    BusyPointer busy;
    const RecipientListOutcome outcome = ::ImportRecipientList(m_db, run, sheet.rows, prefixes, sheet.sheetRows);
    resetGrid();
    busy.release();
    switch (outcome.result) {
    case RecipientListResult::NothingStaged:
        showStatus(QString());
        m_prompter.msgBox(wrongSheet, int(MsgIcon::Critical), kTitle);
        return;
    case RecipientListResult::Failed:
        showStatus(QString());
        m_prompter.msgBox(ImportFailedText(outcome.failedStep, outcome.reason),
                          int(MsgIcon::Critical), kTitle);
        return;
    case RecipientListResult::Imported:
        break;
    }
    if (outcome.errorsOnFile)
        m_prompter.msgBox(kErrorsFound, int(MsgIcon::Exclamation), QStringLiteral("Errors Found"));
}

void frmDataImportPrep::focusWindowChanged(QWindow* window)
{
    QWindow* before = m_focusWindow;
    m_focusWindow = window;
    if (!window || window != windowHandle())
        return;
    // Back from one of the screen's own dialogs, even by way of another window.
    const bool dialogsDoing = m_dialogs.activationIsTheirs();
    if (dialogsDoing || !before || before == window || !isVisible())
        return;
    QWidget* from = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->windowHandle() == before)
            from = top;
    }
    // What stood for the system's own windows does not count: message and input
    // boxes, file dialogs, the help window, menus and lists that drop down.
    if (!from || qobject_cast<QMessageBox*>(from) || qobject_cast<QFileDialog*>(from)
        || qobject_cast<QInputDialog*>(from) || qobject_cast<HelpWindow*>(from)
        || from->windowType() == Qt::Popup || from->windowType() == Qt::ToolTip)
        return;
    // A click on a window the screen blocks (the main window behind it) may make the
    // window manager activate that window for a moment; the screen never lost the user.
    if (blocks(*from))
        return;
    Form_Activate();
}

bool frmDataImportPrep::blocks(const QWidget& window) const
{
    // A modal window shown over it takes input, and so do the screen's own windows.
    if (!isModal() || window.isModal())
        return false;
    for (const QWidget* up = &window; up; up = up->parentWidget()) {
        if (up == this)
            return false;
    }
    if (windowModality() == Qt::ApplicationModal)
        return true;
    // Modal to its window family: every window under the family's top window.
    const QWidget* top = this;
    while (top->parentWidget())
        top = top->parentWidget()->window();
    for (const QWidget* up = &window; up; up = up->parentWidget()) {
        if (up == top)
            return true;
    }
    return false;
}

void frmDataImportPrep::Form_Activate()
{
    if (!m_db.IsReady())
        return;
    if (txtExcelRecord->text().isEmpty())
        setCommandEnabled(cmdImport, false);
    if (m_payer) {
        // The payer's data again, the form type back to "Recipients List".
        cboCompany_Click();
        return;
    }
    cboCompany->setEditText(QStringLiteral("Select Payer"));
    selectFirstFormType();
}

void frmDataImportPrep::cmdImportHelp_Click()
{
    if (m_showHelp)
        m_showHelp(QStringLiteral("Import0.htm"));
}

void frmDataImportPrep::cmdClose_Click()
{
    close();
}

void frmDataImportPrep::sayPayerFirst()
{
    m_prompter.msgBox(QStringLiteral("Please select a payer first."), int(MsgIcon::Information), kTitle);
}

bool frmDataImportPrep::isDigit(QStringView typed)
{
    return typed.size() == 1 && typed.at(0) >= u'0' && typed.at(0) <= u'9';
}

void frmDataImportPrep::guardRecordCount()
{
    // A count pasted or dropped into the box is taken as typing its digits would take
    // it, and enables Import as a typed digit does; without a payer it is refused with
    // the message a key brings.
    auto judge = [this](const QString& before, const EnteredPart& part) {
        const UserEntry entry = JudgeEntry(
            [this](const BoxTyping& box, QStringView c) {
                if (!payerChosen())
                    return TypingStep::refused();
                return isDigit(c) ? TypingStep::taken(TypedOver(box, c)) : TypingStep::dropped();
            },
            EntryMode::AsTyped, 0, before, part);
        if (entry.verdict == UserEntry::Verdict::Taken && entry.text != before)
            setCommandEnabled(cmdImport, true);
        return entry;
    };
    txtExcelRecord->setValidator(new EntryGuard(*txtExcelRecord, judge, [this](const UserEntry&) { sayPayerFirst(); }));
}

bool frmDataImportPrep::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == txtExcelRecord && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const TypedKey typed = KeyTyped(*key);
        const bool tab = key->key() == Qt::Key_Tab;
        if (typed.none() && !tab)
            return false;   // Delete, the arrows, Home, End edit and move as usual
        if (!payerChosen()) {
            // Tab types nothing: it leaves the box as in every box, and asks for nothing.
            if (tab)
                return false;
            sayPayerFirst();
            return true;
        }
        if (tab || typed.backspace() || isDigit(typed.text)) {
            setCommandEnabled(cmdImport, true);
            return false;
        }
        return true;
    }
    // The focus a closing message box or the window's activation gives back is no
    // entering of a box.
    if (event->type() == QEvent::FocusIn && !EnteredByUser(*static_cast<QFocusEvent*>(event)))
        return QWidget::eventFilter(watched, event);
    if (watched == txtExcelRecord && event->type() == QEvent::FocusIn) {
        SelectWhenEntered(*txtExcelRecord);
    }
    if (watched == txtYear && event->type() == QEvent::FocusIn) {
        if (txtYear->text() == QLatin1String("Year"))
            txtYear->clear();
        SelectWhenEntered(*txtYear);
    }
    return QDialog::eventFilter(watched, event);
}
