// The print screen's notices: the test-print how-to, the recipient instruction sheets
// and the steps around Copy A of returns that may also be e-filed.
#include "frmTaxPrint.h"

#include <QCoreApplication>

#include "DBObj.h"
#include "JetErrors.h"
#include "PrintChoiceRules.h"
#include "PrintScreenHost.h"
#include "Prompter.h"
#include "RecordSet.h"

namespace {

const QString kTitle = QStringLiteral("Print Tax Form");

// The first column of the first row as text; none when the statement failed or found
// no row, with the error's number and description in `error`.
std::optional<QString> firstValue(DBObj& db, const QString& sql, QString* error = nullptr)
{
    RecordSet snap;
    if (!db.OpenSnap(snap, sql)) {
        if (error)
            *error = QString::number(db.LastErrorNumber()) + QStringLiteral(": ") + db.LastErrorDescription();
        return std::nullopt;
    }
    std::optional<QString> value;
    if (!snap.IsEOF())
        value = snap.Value(0).isNull() ? QString() : snap.Value(0).toString();
    else if (error)
        *error = QString::number(JetError::NoCurrentRecord) + QStringLiteral(": No current record.");
    db.CloseSnap(snap);
    return value;
}

} // namespace

void frmTaxPrint::cmdTestPrint_Click()
{
    m_host.showTestPrintHelp();
}

void frmTaxPrint::ShowInstructions()
{
    const PrintSetupState& s = m_setup.state();
    const QString key = m_setup.isChosen("W2") ? QStringLiteral("W2") : s.formLink;
    const InstructionSheet sheet =
        InstructionSheetFor(key, s.layout == SheetLayout::None ? 0 : int(s.layout) + 1, s.copyTicked[CopyB],
                            s.copyTicked[CopyC]);
    if (!sheet.message.isEmpty()) {
        m_prompter.msgBox(sheet.message, int(MsgIcon::Information), kTitle);
        return;
    }
    if (!sheet.sheet.isEmpty())
        m_host.openInstructionSheet(sheet.sheet);
}

void frmTaxPrint::CheckEfiled(const PrintContext& chosen)
{
    if (!chosen.copyA)
        return;
    // The walk over the chosen returns starts from "none e-filed" for each form type.
    m_efiled = AnyChosenEfiled(m_db, chosen);
}

void frmTaxPrint::WarnEfiledCopyA()
{
    m_prompter.msgBox(EfiledCopyAWarningText(), int(MsgIcon::Critical), kTitle);
}

void frmTaxPrint::ShowEfileNotice()
{
    QString error;
    const std::optional<QString> flag = firstValue(m_db, QStringLiteral("SELECT EfileMsg FROM LogFile"), &error);
    // Not the user's input: a click on Exit would delete the screen under the command.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    if (!flag) {
        m_prompter.msgBox(error);
        m_efileChosen = false;
        return;
    }
    if (*flag == QLatin1String("-1"))
        m_efileChosen = m_host.askToEfile();
}

void frmTaxPrint::ShowEfileGuide()
{
    const std::optional<QString> account = firstValue(m_db, QStringLiteral("SELECT AccountCreated FROM EfileAccount"));
    m_host.startEfileGuide(account && *account == QLatin1String("-1"));
}
