#include "PanelDataFile.h"

#include "NavigatorGlobals.h"

void PanelDataFile::SetUp()
{
    PayerDataFile::SetUp();
    addPayer(kPayer, QStringLiteral("ACME INC"), QStringLiteral("12-3456789"));
    for (const Recipient& r : recipients()) {
        insertRow(QStringLiteral("PERSON"), {{QStringLiteral("COMPANYID"), kPayer},
                                             {QStringLiteral("PERSID"), r.persId},
                                             {QStringLiteral("SSN"), r.tin},
                                             {QStringLiteral("FNAME"), r.first},
                                             {QStringLiteral("LNAME"), r.last}});
        insertRow(QStringLiteral("RecipientTemp"), {{QStringLiteral("TempID"), r.persId},
                                                    {QStringLiteral("PersID"), r.persId},
                                                    {QStringLiteral("COMPANYID"), kPayer},
                                                    {QStringLiteral("SSN"), r.tin},
                                                    {QStringLiteral("FIRSTNAME"), r.first},
                                                    {QStringLiteral("LASTNAME"), r.last}});
    }
    screen = std::make_unique<PanelFakeScreen>();
    source.screen = screen.get();
    navigator = std::make_unique<Navigator>(db, prompter, source, summaries, view);
    picks = std::make_unique<NavigatorPicks>(*navigator, db, prompter, source);
    NavigatorState& state = navigator->MutableState();
    state.formKey = QStringLiteral("1099MISC");
    state.payerKey = kPayer;
    state.payerText = QStringLiteral("0001   ACME INC");
    gNavigatorPayerChosen = true;
}

void PanelDataFile::TearDown()
{
    picks.reset();
    navigator.reset();
    screen.reset();
    PayerDataFile::TearDown();
}

const std::vector<PanelDataFile::Recipient>& PanelDataFile::recipients()
{
    static const std::vector<Recipient> list = {
        {1, QStringLiteral("111-11-1111"), QStringLiteral("Jane"), QStringLiteral("Doe")},
        {2, QStringLiteral("222-22-2222"), QStringLiteral("John"), QStringLiteral("Doe")},
        {3, QStringLiteral("333-33-3333"), QStringLiteral("Mary"), QStringLiteral("Smith")},
    };
    return list;
}

ListLine PanelDataFile::recipientLine(const Recipient& r)
{
    ListLine line;
    line.text = QStringLiteral("  ") + r.tin + QStringLiteral(" :  ") + r.last + QStringLiteral(", ") + r.first
                + QStringLiteral("\t\t\t\t\t     ") + QString::number(r.persId) + QStringLiteral("     ")
                + QString::number(r.persId);
    line.tin = r.tin;
    line.persId = r.persId;
    line.tempId = r.persId;
    return line;
}

ListLine PanelDataFile::finishedLine(const Recipient& r, qint64 clientId)
{
    ListLine line;
    line.text = QStringLiteral("  ") + r.tin + QStringLiteral(" :  ") + r.last + QStringLiteral(", ") + r.first
                + QString(60, QLatin1Char(' ')) + QString::number(r.persId) + QStringLiteral(", ")
                + QString::number(clientId);
    line.tin = r.tin;
    line.persId = r.persId;
    line.clientId = clientId;
    return line;
}

void PanelDataFile::showRecipients(const std::vector<ListLine>& lines)
{
    navigator->SetRecipientLines(lines);
    navigator->NotifyChanged();
}

void PanelDataFile::showFinished(const std::vector<ListLine>& lines)
{
    navigator->SetFinishedLines(lines);
    navigator->NotifyChanged();
}

void PanelDataFile::addReturn(const Recipient& r, qint64 clientId)
{
    insertRow(QStringLiteral("1099MISC"), {{QStringLiteral("COMPFEDID"), kPayer},
                                           {QStringLiteral("PERSID"), r.persId},
                                           {QStringLiteral("R_SSN"), r.tin},
                                           {QStringLiteral("ID_CLIENT"), QString::number(clientId)},
                                           {QStringLiteral("FINISHED"), -1}});
}

QStringList PanelDataFile::tempInfoTins()
{
    QStringList tins;
    for (const QVariantList& row : rows(QStringLiteral("SELECT SSN FROM TempInfo ORDER BY SSN")))
        tins << row.value(0).toString();
    return tins;
}
