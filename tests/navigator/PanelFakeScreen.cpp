#include "PanelFakeScreen.h"

#include "NavigatorGlobals.h"

PanelFakeScreen::PanelFakeScreen(QString formKey, QWidget* parent)
    : QWidget(parent)
    , m_formKey(std::move(formKey))
{
    setObjectName(QStringLiteral("frm") + m_formKey);
}

void PanelFakeScreen::FullClear()
{
    calls << QStringLiteral("FullClear");
    changed = false;
}

void PanelFakeScreen::BindRecord()
{
    calls << QStringLiteral("BindRecord");
    changed = false;
}

bool PanelFakeScreen::Update()
{
    calls << QStringLiteral("Update");
    gFormUpdateDone = true;
    if (onUpdate)
        onUpdate();
    return true;
}

bool PanelFakeScreen::Verify()
{
    calls << QStringLiteral("Verify");
    return verifies;
}

bool PanelFakeScreen::DataEdited()
{
    calls << QStringLiteral("DataEdited");
    if (onDataEdited)
        onDataEdited();
    return changed && keepUser;
}
