#include "frmInstructions.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QVBoxLayout>

#include "ClickableLabel.h"
#include "FormSweep.h"
#include "InstructionSheets.h"
#include "Prompter.h"
#include "Shell.h"
#include "SupportContacts.h"
#include "FixedWindowSize.h"
#include "TwipsGeometry.h"

namespace {

// "1099-INT and 1099-OID" -> "opt1099INTand1099OID"
QString optionName(const QString& caption)
{
    static const QRegularExpression notNameCharacters(QStringLiteral("[^A-Za-z0-9]"));
    return QStringLiteral("opt") + QString(caption).remove(notNameCharacters);
}

} // namespace

frmInstructions::frmInstructions(QWidget* parent, Shell& shell, Prompter& prompter,
                                 const SupportContacts& contacts, const QString& formCaption)
    : QWidget(parent, FixedDialogFlags())
    , m_shell(shell)
    , m_prompter(prompter)
    , m_readerDownload(contacts.readerDownload)
    , m_irsInstructions(contacts.irsInstructions)
{
    setObjectName(QStringLiteral("frmInstructions"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Tax Form Instructions"));

    auto* heading = new QLabel(QStringLiteral("IRS Tax Instructions:"));
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);

    m_group = new QButtonGroup(this);
    m_group->setExclusive(true);
    auto* columns = new QGridLayout;
    QList<int> rowsUsed(4, 0);
    const QList<InstructionSheet>& sheets = InstructionSheets();
    for (qsizetype i = 0; i < sheets.size(); ++i) {
        const InstructionSheet& sheet = sheets.at(i);
        auto* option = new QRadioButton(sheet.caption, this);
        option->setObjectName(optionName(sheet.caption));
        m_group->addButton(option, int(i));
        options.append(option);
        if (sheet.hidden) {
            option->hide();
            continue;
        }
        columns->addWidget(option, rowsUsed[sheet.column]++, sheet.column - 1);
    }

    cmdDisplay = new QPushButton(QStringLiteral("View / Print"), this);
    cmdDisplay->setObjectName(QStringLiteral("cmdDisplay"));
    cmdClose = new QPushButton(QStringLiteral("Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    auto* pdfNote = new QLabel(QStringLiteral(
        "***  These instructions are in PDF formats, and require Acrobat Adobe Reader to view  ***"));
    pdfNote->setWordWrap(true);
    Label4 = new ClickableLabel(QStringLiteral("Download Adobe Reader"), this);
    Label4->setObjectName(QStringLiteral("Label4"));
    Label4->makeLink(true);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdDisplay);
    buttons->addWidget(cmdClose);
    auto* downloadLine = new QWidget(this);
    auto* download = new QHBoxLayout(downloadLine);
    download->setContentsMargins(0, 0, 0, 0);
    download->addWidget(new QLabel(QStringLiteral("To download Adobe Reader for free click on the link: ")));
    download->addWidget(Label4);
    download->addStretch();
    if (m_readerDownload.isEmpty())
        downloadLine->hide();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addLayout(columns);
    layout->addLayout(buttons);
    layout->addWidget(pdfNote);
    layout->addWidget(downloadLine);

    connect(cmdDisplay, &QPushButton::clicked, this, &frmInstructions::cmdDisplay_Click);
    connect(cmdClose, &QPushButton::clicked, this, &frmInstructions::cmdClose_Click);
    connect(Label4, &ClickableLabel::clicked, this, &frmInstructions::Label4_Click);

    Form_Load(formCaption);
}

void frmInstructions::Form_Load(const QString& formCaption)
{
    FixWindowSizeToContents(*this);
    if (parentWidget())
        CenterFormInMain(*this, *parentWidget());
    qsizetype selected = DefaultInstructionSheet();
    if (!formCaption.isEmpty())
        selected = PreselectFormType(formCaption, selected);
    options.at(selected)->setChecked(true);
    CloseOtherForms({QStringLiteral("frmInstructions"), QStringLiteral("frmBackground"),
                     QStringLiteral("frmTutorial"), QStringLiteral("frmQuickHelp"), QStringLiteral("frmMain")});
}

qsizetype frmInstructions::selectedSheet() const
{
    return m_group->checkedId();
}

void frmInstructions::cmdDisplay_Click()
{
    const qsizetype selected = selectedSheet();
    if (selected < 0)
        return;
    OpenInstructionSheet(InstructionSheets().at(selected), m_shell, m_prompter, m_irsInstructions);
}

void frmInstructions::cmdClose_Click()
{
    close();
}

void frmInstructions::Label4_Click()
{
    m_shell.open(m_readerDownload);
}
