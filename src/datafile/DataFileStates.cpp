#include "DataFileStates.h"

#include <QStringList>

#include <initializer_list>

#include "AppInfo.h"

namespace {

QList<StateRow> rows(std::initializer_list<const char*> controls, StateAction action)
{
    QList<StateRow> result;
    for (const char* control : controls)
        result.append({QString::fromLatin1(control), action});
    return result;
}

QList<StateRow> formButtonRows(StateAction action)
{
    QList<StateRow> result;
    for (const QString& control : FormButtonControls())
        result.append({control, action});
    return result;
}

QList<StateRow> buildOpenRows()
{
    QList<StateRow> result = rows({"mnuOpen", "butopen", "mnuRepair"}, StateAction::Disable);
    result += rows({"mnuData", "mnuTaxForm", "mnuPrint", "mnuEfile", "mnuReports", "mnuHelp", "mnuMaintenance",
                    "mnuOtherServices"},
                   StateAction::Enable);
    result += formButtonRows(StateAction::EnableAndShow);
    return result;
}

QList<StateRow> buildClosedRows()
{
    QList<StateRow> result = rows({"mnuOpen", "mnuRepair"}, StateAction::Enable);
    result += rows({"butHelp"}, StateAction::DisableAndHide);
    result += rows({"butPrint"}, StateAction::Hide);
    result += rows({"butCompanies", "butemployees"}, StateAction::DisableAndHide);
    result += rows({"mnuView", "mnuData", "mnuTaxForm", "mnuReports", "mnuPrint", "mnuEfile", "mnuHelp",
                    "mnuMaintenance", "mnuOtherServices"},
                   StateAction::Disable);
    result += formButtonRows(StateAction::DisableAndHide);
    return result;
}

} // namespace

const QStringList& FormButtonControls()
{
    static const QStringList controls = {
        QStringLiteral("cmdW2"),  QStringLiteral("cmdW3"),   QStringLiteral("cmd1098"),  QStringLiteral("cmd1099B"),
        QStringLiteral("cmdDIV"), QStringLiteral("cmdINT"),  QStringLiteral("cmdMISC"),  QStringLiteral("cmd1099R"),
        QStringLiteral("cmd1099S"), QStringLiteral("cmd1096"),
    };
    return controls;
}

const QList<StateRow>& OpenStateRows()
{
    static const QList<StateRow> open = buildOpenRows();
    return open;
}

const QList<StateRow>& ClosedStateRows()
{
    static const QList<StateRow> closed = buildClosedRows();
    return closed;
}

QString OpenStateCaption(const QString& dataFilePath)
{
    return AppInfo::title() + QStringLiteral(" - [ ") + dataFilePath + QStringLiteral(" ]");
}
