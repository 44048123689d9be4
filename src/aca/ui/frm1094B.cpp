/*
 * Lays out the 1094-B transmittal screen, fills it for the navigator's payer, and checks and saves
 * it. One table of boxes drives both the layout and the clearing, and the boxes are then reached
 * by name through text, setText and box. SetLineObj1094B binds the payer's work row first and then
 * lays the stored title over it, while Update1094B takes the texts back out for the checks and the
 * save. Both go by the navigator's payer key, and the unsaved mark is reset once a fill or a clear
 * is complete.
 */
#include "frm1094B.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include "DBObj.h"
#include "DbError.h"
#include "EntryScreenHost.h"
#include "FaceDrawing.h"
#include "Prompter.h"
#include "RecordSet.h"
#include "Save1094.h"
#include "SaveOutcome.h"
#include "TextHelpers.h"
#include "mod1094.h"

namespace {

// The name is the key by which the other methods find the box, so it must match the names they
// spell out; length and locked go to addBox as they stand.
struct FilerBox {
    const char* name;
    const char* caption;
    int length;
    bool locked;
};
// The order here is the order of the rows on the screen. A box added here is also emptied by
// Clear1094B, but SetLineObj1094B fills it only if its own column list names it too.
const FilerBox kBoxes[] = {
    {"txtFilerName", "1 Filer's name", 41, true},
    {"txtFilerEIN", "2 Employer identification number (EIN)", 11, true},
    {"txtFilerContact", "3 Name of person to contact", 41, false},
    {"txtFilerPhone", "4 Contact telephone number", 23, false},
    {"txtFilerAddress", "5 Street address (including room or suite no.)", 41, true},
    {"txtFilerCity", "6 City or town", 19, true},
    {"txtFilerState", "7 State or province", 22, true},
    {"txtFilerPostal", "8 Country and ZIP or foreign postal code", 23, true},
    {"txt1095Btotal", "9 Total number of Forms 1095-B submitted with this transmittal", 15, true},
};

} // namespace

frm1094B::frm1094B(DBObj& db, Prompter& prompter, QWidget* parent)
    : TransmittalScreen(db, prompter, QStringLiteral("1094B"), QStringLiteral("1094-B"),
                        QStringLiteral("1094-B form updated."), parent)
{
    setObjectName(QStringLiteral("frm1094B"));
    setWindowTitle(QStringLiteral("Tax Form 1094-B"));
    // SetFilingMethod does nothing on this form, so the choice of method is not offered.
    cboMethod->hide();
    makeInstructionLink(QStringLiteral("Official 1094-B  IRS Instructions"), QStringLiteral("i109495b.pdf"));

    // Row 1 is shared by the form's title and the instruction link, so row moves on only after the
    // link; the nine boxes then take rows 2 to 10, the declaration 11, the title 12 and the notice
    // 13.
    int row = 0;
    m_grid->addWidget(new QLabel(QStringLiteral("1094-B "), this), row, 0);
    m_grid->addWidget(lblFormYear, row, 1);
    m_grid->addWidget(cmdCompPrint, row, 2);
    m_grid->addWidget(cmdSave, row, 3);
    ++row;
    m_grid->addWidget(new QLabel(QStringLiteral("Transmittal of Health Coverage Information Returns"), this), row, 0,
                      1, 2);
    m_grid->addWidget(lblInstruction, row++, 2, 1, 2);
    for (const FilerBox& each : kBoxes) {
        QLineEdit* made = addBox(QString::fromLatin1(each.name), each.length, each.locked);
        // The Tab key passes over the count; a click can still put the focus there.
        if (QLatin1String(each.name) == "txt1095Btotal")
            made->setFocusPolicy(Qt::ClickFocus);
        // The EIN, the telephone number and the count stand out: bold and centred.
        if (QLatin1String(each.name) == "txtFilerEIN" || QLatin1String(each.name) == "txtFilerPhone"
            || QLatin1String(each.name) == "txt1095Btotal") {
            QFont bold = made->font();
            bold.setBold(true);
            made->setFont(bold);
            made->setAlignment(Qt::AlignCenter);
        }
        m_grid->addWidget(new QLabel(QString::fromLatin1(each.caption), this), row, 0, 1, 2);
        m_grid->addWidget(made, row++, 2, 1, 2);
    }
    auto* declaration = new QLabel(QStringLiteral("Under penalties of perjury, I declare that I have examined this "
                                                  "return and accompanying documents, and, to the best of my "
                                                  "knowledge and belief, they are true, correct and complete."),
                                   this);
    declaration->setWordWrap(true);
    m_grid->addWidget(declaration, row++, 0, 1, 4);
    m_grid->addWidget(new QLabel(QStringLiteral("Title: "), this), row, 0);
    // Only the title's edits count as unsaved.
    m_grid->addWidget(addBox(QStringLiteral("txtTitle"), 38, false, TransmittalKeys::Free, true), row++, 1, 1, 3);
    m_grid->addWidget(lblRecordUpdated, row++, 0, 1, 4);
    // The save notice bold.
    QFont notice = lblRecordUpdated->font();
    notice.setBold(true);
    lblRecordUpdated->setFont(notice);
    // Holds the payer key as text, out of sight and outside the grid. It is not in kBoxes, so
    // Clear1094B empties it by name.
    addBox(QStringLiteral("txtCompanyID"), 0, true)->hide();
    // The paper form's light grey ground.
    FaceDrawing::draw(*this, PaperFace());
}

bool frm1094B::transmittalShown() const
{
    return !text(QStringLiteral("txtFilerName")).isEmpty();
}

void frm1094B::Form_Load()
{
    if (m_host)
        m_host->setMainStatus(QStringLiteral("Form 1094-B"));
    const NavigatorState& state = navigatorState();
    // A name already given through SetName1094B is kept; the navigator's text only fills a blank.
    if (m_payerName.isEmpty() && !state.payerText.isEmpty())
        m_payerName = state.payerText;
    if (text(QStringLiteral("txtCompanyID")).isEmpty() && state.payerKey)
        setText(QStringLiteral("txtCompanyID"), QString::number(*state.payerKey));
    // Without a payer key there is nothing to print or save for, so both buttons follow this box.
    const bool payer = !text(QStringLiteral("txtCompanyID")).isEmpty();
    cmdCompPrint->setEnabled(payer);
    cmdSave->setEnabled(payer);
    Timer1->stop();
    SetBChange(false);
}

void frm1094B::Clear1094B()
{
    for (const FilerBox& each : kBoxes)
        setText(QString::fromLatin1(each.name), QString());
    setText(QStringLiteral("txtTitle"), QString());
    setText(QStringLiteral("txtCompanyID"), QString());
    // Comes after the boxes are emptied, because a change to the title can count as an unsaved
    // edit.
    SetBChange(false);
}

void frm1094B::SetLineObj1094B()
{
    const std::optional<qint64> payer = navigatorState().payerKey;
    if (!payer)
        return;
    bindRow(QStringLiteral("Temp1094B"),
            {{"FEDERALID", "txtFilerEIN"},
             {"P_NAME", "txtFilerName"},
             {"P_ADDRLN1", "txtFilerAddress"},
             {"P_CITY", "txtFilerCity"},
             {"P_STATE", "txtFilerState"},
             {"P_POSTALCODE", "txtFilerPostal"},
             {"P_CONTACT", "txtFilerContact"},
             {"P_PHONE", "txtFilerPhone"},
             {"TOTCOUNT", "txt1095Btotal"},
             {"TITLE", "txtTitle"}},
            {QStringLiteral("TOTCOUNT")}, *payer);
    // The title is the one saved with the stored row.
    std::optional<QString> title;
    // The optional tells two cases apart: no stored row leaves it unset, while a row with a blank
    // title sets it to an empty string and the fill goes on.
    try {
        RecordSet snap;
        if (db().OpenSnap(snap, QStringLiteral("SELECT TITLE FROM [1094B] WHERE COMPFEDID = ?"), {*payer})) {
            if (!snap.IsEOF())
                title = snap.Value(0).toString();
            db().CloseSnap(snap);
        }
    } catch (const DbError&) {
        return;
    }
    if (!title)
        return;
    // Replaces the TITLE that bindRow took from Temp1094B.
    setText(QStringLiteral("txtTitle"), *title);
    // The title is shown as stored.
    for (const char* name : {"txtFilerName", "txtFilerContact", "txtFilerAddress", "txtFilerPostal"})
        setText(QString::fromLatin1(name), UnquoteFromSql(text(QString::fromLatin1(name))));
    cmdCompPrint->setEnabled(true);
    cmdSave->setEnabled(true);
    SetBChange(false);
}

std::optional<std::vector<ListLine>> frm1094B::SearchEmployee1094B()
{
    const std::optional<std::vector<Finished1095CLine>> found = List1094BReturns(db(), navigatorState().payerKey);
    // An unset result is passed on as such, so that the caller can tell it from a list with no
    // lines.
    if (!found)
        return std::nullopt;
    std::vector<ListLine> lines;
    for (const Finished1095CLine& each : *found) {
        ListLine line;
        line.text = each.text;
        line.visible = each.visible;
        line.tin = each.tin;
        line.persId = each.persId;
        lines.push_back(std::move(line));
    }
    return lines;
}

bool frm1094B::Update1094B()
{
    // Taken once, so that the checks and the save work on the same texts.
    const QHash<QString, QString> shown = texts();
    if (shown.value(QStringLiteral("txtFilerName")).isEmpty())
        return false;
    // The first failure ends the save before anything is written, and the focus goes to the box it
    // names.
    if (const std::optional<Verify1094BFailure> failure = Verify1094BBoxes(shown)) {
        prompter().show(failure->message);
        box(failure->focus)->setFocus();
        return false;
    }
    const std::optional<qint64> payer = navigatorState().payerKey;
    // With no payer key the row save is not tried at all, and the user gets the same notice as for
    // a failed save.
    if (!payer || Update1094BRow(db(), shown, *payer) != TransmittalSave::Saved) {
        TellNotSaved(db(), prompter(), QStringLiteral("1094-B"));
        return false;
    }
    // The QPointer turns null if the screen is destroyed before this runs, so the callback then
    // does nothing instead of touching a deleted screen.
    TellWhenSaved(db(), [screen = QPointer<frm1094B>(this)] {
        if (!screen)
            return;
        screen->showUpdatedNotice();
        screen->SetBChange(false);
        screen->prompter().msgBox(QStringLiteral("Tax form has been saved."), int(MsgIcon::Information),
                                  QStringLiteral("1094-B"));
    });
    return true;
}
