#include "FrmImportTextFile.h"

#include "BusyPointer.h"
#include "TwipsGeometry.h"

#include "EntryGuard.h"
#include "ImportForm.h"
#include "ImportForms.h"
#include "ImportFrame.h"
#include "PayerScreenQueries.h"
#include "TextImport.h"
#include "TextImportHost.h"
#include "TextImportProgress.h"

#include "DBObj.h"
#include "Prompter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>

namespace {

const QString kTitle = QStringLiteral("Text Import Wizard");
const QString kError = QStringLiteral("Error:");
const char* const kDelimiters[] = {"\t", ";", ",", " "};
// The lines of the file the preview shows without scrolling.
constexpr int kPreviewRowsShown = 6;
// The wizard's pages: the welcome, the source and destination, the fields, the end.
constexpr int kPages = 4;

} // namespace

FrmImportTextFile::FrmImportTextFile(DBObj& db, Prompter& prompter, TextImportHost& importScreen,
                                     const QString& source, const QString& table, QWidget* parent)
    : QDialog(parent), m_db(db), m_prompter(prompter), m_importScreen(importScreen),
      m_payer(importScreen.payer()), m_append(importScreen.appendChosen()), m_source(source)
{
    for (const ImportForm* form : ImportForms()) {
        if (form->stagingTable() == table)
            m_form = form;
    }
    setObjectName(QStringLiteral("FrmImportTextFile"));
    setWindowTitle(kTitle);
    setModal(false);

    auto* delimiters = new QGroupBox(QStringLiteral("Choose the delimiter that seperates your fields:"), this);
    auto* delimiterLayout = new QHBoxLayout(delimiters);
    const char* const captions[] = {"&Tab", "S&emicolon", "&Comma", "&Space", "&Other"};
    for (int i = 0; i < 5; ++i) {
        optDelimiter[i] = new QRadioButton(QString::fromLatin1(captions[i]), delimiters);
        optDelimiter[i]->setObjectName(QStringLiteral("optDelimiter%1").arg(i));
        optDelimiter[i]->setVisible(i < 3);
        delimiterLayout->addWidget(optDelimiter[i]);
        connect(optDelimiter[i], &QRadioButton::clicked, this, [this, i] { optDelimiter_Click(i); });
    }
    txtOther = new QLineEdit(delimiters);
    txtOther->setVisible(false);
    EntryGuard::AsTyped(*txtOther);
    delimiterLayout->addWidget(txtOther);
    connect(txtOther, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (m_delimiterChoice == 4)
            BuildTextPreview(text);
    });

    chkFirstRow = new QCheckBox(QStringLiteral("&First Row Contains Field Names"), this);
    connect(chkFirstRow, &QCheckBox::clicked, this, &FrmImportTextFile::chkFirstRow_Click);
    cboQualifier = new QComboBox(this);
    cboQualifier->setObjectName(QStringLiteral("cboQualifier"));
    cboQualifier->setEditable(true);
    EntryGuard::AsTyped(*cboQualifier);
    cboQualifier->addItems({QStringLiteral("\""), QStringLiteral("{none}")});
    cboQualifier->setCurrentIndex(0);
    // The preview reads the file as Process will: again with each qualifier chosen.
    connect(cboQualifier, &QComboBox::currentTextChanged, this, [this] {
        if (!m_names.isEmpty())
            BuildTextPreview(m_delimiter);
    });
    flxPreview = new QTableWidget(0, 0, this);
    flxPreview->setEditTriggers(QAbstractItemView::NoEditTriggers);
    flxPreview->setSelectionBehavior(QAbstractItemView::SelectColumns);
    cmdFinish = new QPushButton(QStringLiteral("&Process"), this);
    cmdFinish->setEnabled(false);
    connect(cmdFinish, &QPushButton::clicked, this, &FrmImportTextFile::cmdFinish_Click);
    lblMsg = new QLabel(this);

    // The wizard's hidden state: the table name, the name repair (always on) and the
    // progress text. The type box and the page buttons lie out of sight, reached by Tab.
    txtName = new QComboBox(this);
    txtName->setEditable(true);
    txtName->setEditText(table);
    txtName->setVisible(false);
    cboType = new QComboBox(this);
    cboType->addItems({QStringLiteral("DOUBLE"), QStringLiteral("NUMBER"), QStringLiteral("TEXT"), QStringLiteral("MEMO"),
                       QStringLiteral("DATE/TIME"), QStringLiteral("CURRENCY"), QStringLiteral("AUTONUMBER"),
                       QStringLiteral("YES/NO")});
    cboType->setCurrentText(QStringLiteral("TEXT"));
    chkFix = new QCheckBox(QStringLiteral("Automatically Fix Invalid Field Name"), this);
    chkFix->setChecked(true);
    chkFix->setVisible(false);
    lblPercent = new QLabel(this);
    lblPercent->setVisible(false);
    cmdNext = new QPushButton(QStringLiteral("&Next"), this);
    cmdNext->setObjectName(QStringLiteral("cmdNext"));
    connect(cmdNext, &QPushButton::clicked, this, &FrmImportTextFile::cmdNext_Click);
    cmdPrevious = new QPushButton(QStringLiteral("&Previous"), this);
    cmdPrevious->setObjectName(QStringLiteral("cmdPrevious"));
    cmdPrevious->setEnabled(false);
    connect(cmdPrevious, &QPushButton::clicked, this, &FrmImportTextFile::cmdPrevious_Click);
    cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    connect(cmdCancel, &QPushButton::clicked, this, &FrmImportTextFile::cmdCancel_Click);

    auto* top = new QGridLayout;
    top->addWidget(delimiters, 0, 0, 2, 1);
    top->addWidget(new QLabel(QStringLiteral("Text Qualifier"), this), 0, 1);
    top->addWidget(cboQualifier, 0, 2);
    top->addWidget(chkFirstRow, 2, 0);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(lblMsg, 1);
    bottom->addWidget(cmdFinish);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(flxPreview, 1);
    layout->addLayout(bottom);
    // The preview shows a few lines of the file whatever the font: rows as high as a
    // line of text, room for the heading, six rows and the scroll bar. The window opens
    // at the client area of 6810 by 3645 twips, or larger where its contents need it.
    flxPreview->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    flxPreview->setMinimumHeight(flxPreview->horizontalHeader()->sizeHint().height()
                                 + kPreviewRowsShown * flxPreview->verticalHeader()->defaultSectionSize()
                                 + flxPreview->horizontalScrollBar()->sizeHint().height() + 2 * flxPreview->frameWidth());
    const QSize needed = sizeHint();
    resize(std::max(454, needed.width()), std::max(243, needed.height()));
    placeOutOfSight();
    if (parent)
        CenterFormInMain(*this, *parent->window());
}

void FrmImportTextFile::placeOutOfSight()
{
    int top = 0;
    for (QPushButton* button : {cmdNext, cmdPrevious, cmdCancel}) {
        button->adjustSize();
        button->move(width() + 8, top);
        top += button->height();
    }
    cboType->adjustSize();
    cboType->move(0, height() + 8);
}

void FrmImportTextFile::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    placeOutOfSight();
}

bool FrmImportTextFile::readSource(QString& text, QString& problem, QList<qint64>* undecodedLines)
{
    const TextImportFile file = ReadTextImportFile(m_source);
    problem = file.missing ? QString() : file.problem;
    text = file.text;
    if (undecodedLines)
        *undecodedLines = file.undecodedLines;
    return file.ok;
}

void FrmImportTextFile::showPage(int page)
{
    m_page = page;
}

void FrmImportTextFile::optDelimiter_Click(int index)
{
    m_delimiterChoice = index;
    if (index == 4) {
        txtOther->setFocus();
        return;
    }
    BuildTextPreview(QString::fromLatin1(kDelimiters[index]));
}

void FrmImportTextFile::chkFirstRow_Click()
{
    if (m_delimiterChoice == 4)
        BuildTextPreview(txtOther->text());
    else
        optDelimiter_Click(m_delimiterChoice);
}

void FrmImportTextFile::BuildTextPreview(const QString& delimiter)
{
    m_firstLine.clear();
    m_names.clear();
    m_delimiter = delimiter;
    flxPreview->clear();
    flxPreview->setColumnCount(0);
    flxPreview->setRowCount(0);
    QString text;
    QString problem;
    if (!readSource(text, problem)) {
        m_source.clear();
        showPage(1);
        m_prompter.msgBox(problem.isEmpty() ? QStringLiteral("Bad file name!") : problem, int(MsgIcon::Information), kError);
        return;
    }
    const TextPreview preview = ::BuildTextPreview(text, readOptions());
    if (preview.columns.isEmpty()) {
        m_prompter.msgBox(QStringLiteral("The first line of the file holds no field."), int(MsgIcon::Information), kError);
        return;
    }
    m_firstLine = preview.columns;
    m_names = preview.names;
    flxPreview->setColumnCount(int(m_names.size()));
    flxPreview->setHorizontalHeaderLabels(m_names);
    flxPreview->setRowCount(int(preview.rows.size()));
    for (int r = 0; r < preview.rows.size(); ++r) {
        for (int c = 0; c < preview.rows[r].size(); ++c)
            flxPreview->setItem(r, c, new QTableWidgetItem(preview.rows[r][c]));
    }
    cmdFinish->setEnabled(true);
}

TextImportOptions FrmImportTextFile::readOptions() const
{
    TextImportOptions options;
    options.delimiter = m_delimiter;
    options.qualifier = cboQualifier->currentText();
    options.firstRowNames = chkFirstRow->isChecked();
    if (m_form)
        SetTextImportLayout(options, *m_form);
    return options;
}

void FrmImportTextFile::cmdNext_Click()
{
    if (m_page == 0) {
        cmdNext->setEnabled(false);
        CheckSourceAndDestination();
    }
    cmdPrevious->setEnabled(true);
    int page = m_page + 1;
    if (page + 1 == kPages)
        cmdNext->setEnabled(false);
    if (page == kPages)
        page -= 1;
    showPage(page);
    ShowPageHeader();
    if (m_page == kPages - 1)
        cmdFinish->setEnabled(true);
}

void FrmImportTextFile::cmdPrevious_Click()
{
    cmdNext->setEnabled(true);
    cmdFinish->setEnabled(false);
    if (m_page <= 1)
        cmdPrevious->setEnabled(false);
    showPage(std::max(m_page, 1) - 1);
    ShowPageHeader();
}

void FrmImportTextFile::ShowPageHeader()
{
    // The field page shows the file again as the delimiter chosen splits it; the other
    // pages have nothing of their own to show.
    if (m_page != 2)
        return;
    chkFirstRow_Click();
    flxPreview->setFocus();
}

void FrmImportTextFile::CheckSourceAndDestination()
{
    const QString destination = m_db.GetDBName();
    const bool both = !m_source.isEmpty() && !destination.isEmpty() && QFileInfo(m_source).isFile()
                      && QFileInfo(destination).isFile();
    cmdNext->setEnabled(both);
    if (!both)
        cmdFinish->setEnabled(false);
}

void FrmImportTextFile::cmdCancel_Click()
{
    const MsgResult answer = m_prompter.msgBox(QStringLiteral("Would you like to cancel the Text Import Wizard?"),
                                               int(MsgButtons::YesNo) + int(MsgIcon::Question) + 256, kTitle);
    if (answer == MsgResult::Yes)
        close();
}

void FrmImportTextFile::cmdFinish_Click()
{
    if (txtName->currentText().isEmpty())
        return;
    cmdFinish->setEnabled(false);
    cmdPrevious->setEnabled(false);
    // The names play no part in where a value goes; bad ones are repaired, never refused.
    m_names = RepairTextFieldNames(m_names, [] { return QRandomGenerator::global()->bounded(100.0); });
    flxPreview->setHorizontalHeaderLabels(m_names);

    // The form type, the payer and the answer the wizard was opened with, whatever the
    // import screen shows now.
    const ImportForm* form = m_form;
    QString text;
    QString problem;
    QList<qint64> undecodedLines;
    if (!form || !m_payer || !readSource(text, problem, &undecodedLines)) {
        cmdFinish->setEnabled(true);
        m_prompter.msgBox(problem.isEmpty() ? QStringLiteral("Bad File Name") : problem, int(MsgIcon::Information), kError);
        return;
    }
    TextImportOptions options = readOptions();
    options.undecodedLines = std::move(undecodedLines);

    // The import screen stays usable while the wizard is open: a year the form stages is
    // checked as it stands now.
    const std::optional<QString> year = m_importScreen.textImportYear(*form);
    if (!year) {
        cmdFinish->setEnabled(true);
        return;
    }
    ImportRun run;
    run.payer = *m_payer;
    run.formCode = form->formCode;
    run.append = m_append;
    run.allSsn = m_importScreen.allSsnChosen();
    run.year = *year;
    const auto showOnPanel = [this](const QString& caption) { m_importScreen.showStatus(caption); };
    run.status = showOnPanel;
    run.summaryStatus = m_importScreen.updateStatus();
    // The lines are taken before the import's unit of work begins: the share read so
    // far is drawn as it grows, without taking any input meanwhile.
    const qint64 length = QFileInfo(m_source).size();
    QString shown;
    // The arrow with the hourglass while the import runs, the hourglass alone while the
    // lines are read; the pointer is back before any message.
    BusyPointer busy;
    std::optional<BusyPointer> reading(std::in_place, Qt::WaitCursor);
    const TextImportRecords records = ReadTextImportFileRecords(text, options, [&](qint64 read) {
        const QString percent = TextImportPercentText(read, length);
        if (percent == shown)
            return;
        shown = percent;
        lblPercent->setText(percent);
        showOnPanel(percent);
    });
    reading.reset();
    EinPrefixTable prefixes(m_db);
    const ImportOutcome outcome = RunTextImport(m_db, run, *form, records, prefixes);
    busy.release();
    if (outcome.result == ImportResult::Failed) {
        // Nothing was staged, cleaned or saved: the wizard waits on its field page.
        showPage(2);
        cmdNext->setEnabled(true);
        cmdPrevious->setEnabled(true);
        cmdFinish->setEnabled(true);
        m_prompter.msgBox(ImportFailedText(outcome.failedStep, outcome.reason),
                          int(MsgIcon::Information), kError);
        return;
    }
    lblPercent->setText(QStringLiteral("100% Complete"));
    showOnPanel(lblPercent->text());
    hide();
    // The end reads as a workbook's does, the error notice with it. The notice's event
    // loop may close the import screen and the wizard with it.
    const QPointer<FrmImportTextFile> self(this);
    m_importScreen.showImported(run, ImportTextDoneText(form->formCode));
    if (self)
        close();
}
