// The main window's construction: menu bar, button bar, workspace and status box.

#include "frmMain.h"

#include <QAction>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QMetaObject>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "AppInfo.h"
#include "MainMenuLayout.h"
#include "OneColumnMenu.h"
#include "TaxFormItems.h"

// Builds the menus from the entry table and files each one twice: in m_menus as the menu and in
// m_items as its action, so that a lookup by control name finds either. It has to run before
// connectCommands, which looks its items up by those names.
void frmMain::buildMenuBar()
{
    for (const MenuEntry& entry : MainMenuBar()) {
        QMenu* top = menuBar()->addMenu(entry.Caption);
        top->setObjectName(entry.Control);
        top->menuAction()->setObjectName(entry.Control);
        // Visibility and enabling go through the menu's action, because that is what the menu bar
        // shows; calling setVisible on the QMenu itself would pop it up instead.
        top->menuAction()->setVisible(entry.Visible);
        top->menuAction()->setEnabled(entry.Enabled);
        m_menus.insert(entry.Control, top);
        m_items.insert(entry.Control, top->menuAction());
        addMenuEntries(*top, entry.Items);
        OneColumnMenu::Keep(*top);
    }
}

// Calls itself for submenus, so the table may nest to any depth. A submenu with two plain items,
// all three under different names, adds one entry to m_menus and three to m_items: first the two
// items, then the submenu's own action.
void frmMain::addMenuEntries(QMenu& menu, const QList<MenuEntry>& entries)
{
    for (const MenuEntry& entry : entries) {
        QAction* action = nullptr;
        // The three kinds of entry differ only in how their action is made; each branch leaves it
        // in the same variable, so the name and the states are set once below for all of them.
        if (entry.isSeparator()) {
            action = menu.addSeparator();
        } else if (entry.isMenu()) {
            QMenu* submenu = menu.addMenu(entry.Caption);
            submenu->setObjectName(entry.Control);
            m_menus.insert(entry.Control, submenu);
            addMenuEntries(*submenu, entry.Items);
            // The submenu's action stands for it from here on, so hiding or disabling it affects
            // the whole submenu.
            action = submenu->menuAction();
        } else {
            action = menu.addAction(entry.Caption);
        }
        action->setObjectName(entry.Control);
        action->setVisible(entry.Visible);
        action->setEnabled(entry.Enabled);
        // Checkable is set before checked, because only a checkable action can carry a mark.
        action->setCheckable(entry.Checkable);
        action->setChecked(entry.Checked);
        // Separators are filed too. The hash keeps one action per name, so of several entries with
        // the same control name the last one added is found.
        m_items.insert(entry.Control, action);
    }
}

// Needs PnlToolBar and its layout to exist. The buttons stand in the bar in the order of these
// calls, so moving a call moves its button.
QPushButton* frmMain::newButton(const char* name, const QString& caption, const QString& hint, bool shown)
{
    auto* button = new QPushButton(caption, PnlToolBar);
    button->setObjectName(QString::fromLatin1(name));
    button->setToolTip(hint);
    // A click on the bar leaves the keyboard focus where it was, for instance in the field being
    // edited, so that field gets no focus-out event from the click.
    button->setFocusPolicy(Qt::NoFocus);
    // The button already has the bar as its parent, so showing it here does not open it as a
    // window of its own. A hidden button takes no room in the row.
    button->setVisible(shown);
    PnlToolBar->layout()->addWidget(button);
    return button;
}

// The number is a QStyle::StandardPixmap value passed as a plain int and cast back here. The
// caption stays empty, so the tooltip is the only text the button offers.
QPushButton* frmMain::newPictureButton(const char* name, int standardPixmap, const QString& hint, bool shown)
{
    QPushButton* button = newButton(name, QString(), hint, shown);
    button->setIcon(style()->standardIcon(static_cast<QStyle::StandardPixmap>(standardPixmap)));
    return button;
}

void frmMain::buildButtonBar()
{
    PnlToolBar = new QFrame;
    PnlToolBar->setObjectName(QStringLiteral("PnlToolBar"));
    PnlToolBar->setFrameShape(QFrame::StyledPanel);
    // Giving the frame to the layout's constructor installs the layout on it. That must come
    // before the first newButton call, which adds its button through PnlToolBar->layout().
    auto* row = new QHBoxLayout(PnlToolBar);
    row->setContentsMargins(4, 2, 4, 2);
    row->setSpacing(2);

    const QString product = AppInfo::productName();
    // The last argument tells whether the button shows from the start. One built with false still
    // exists, so connectCommands can connect it, as it does butClose, and it can be shown later.
    butClose = newPictureButton("butClose", QStyle::SP_DialogCloseButton,
                                QStringLiteral("Close ") + product + QStringLiteral(" Database"), false);
    butCompanies = newPictureButton("butCompanies", QStyle::SP_DirHomeIcon,
                                    QStringLiteral("Payer/Company Information"), true);
    butopen = newPictureButton("butopen", QStyle::SP_DialogOpenButton,
                               QStringLiteral("Open ") + product + QStringLiteral(" Database"), false);
    butemployees = newPictureButton("butemployees", QStyle::SP_FileDialogInfoView,
                                    QStringLiteral("recipient/payee Information"), false);
    cmdW2 = newButton("cmdW2", QStringLiteral("W2"), QStringLiteral("W-2 Tax Form"), true);
    cmdW3 = newButton("cmdW3", QStringLiteral("W3"), QStringLiteral("W-3 Tax Form"), true);
    cmd1098 = newButton("cmd1098", QStringLiteral("1098"), QStringLiteral("1098 Tax Form"), true);
    cmd1099B = newButton("cmd1099B", QStringLiteral("1099B"), QStringLiteral("1099-B Form"), true);
    cmdDIV = newButton("cmdDIV", QStringLiteral("DIV"), QStringLiteral("1099-DIV Tax Form"), true);
    cmdINT = newButton("cmdINT", QStringLiteral("INT"), QStringLiteral("1099-INT Tax Form"), true);
    cmdMISC = newButton("cmdMISC", QStringLiteral("MISC"), QStringLiteral("1099-MISC Tax Form"), true);
    cmd1099R = newButton("cmd1099R", QStringLiteral("1099R"), QStringLiteral("1099-R Tax Form"), true);
    cmd1099S = newButton("cmd1099S", QStringLiteral("1099S"), QStringLiteral("1099-S Tax Form"), true);
    cmd1096 = newButton("cmd1096", QStringLiteral("1096"), QStringLiteral("1096 Tax Form"), true);
    cmdPopupMenu = newButton("cmdPopupMenu", QStringLiteral("popup"), QString(), true);
    cmdClose = newButton("cmdClose", QStringLiteral("X"), QString(), true);
    cmdFind = newPictureButton("cmdFind", QStyle::SP_FileDialogContentsView, QStringLiteral("Search Tax Record"), true);
    butPrint = newPictureButton("butPrint", QStyle::SP_FileIcon,
                                QStringLiteral("Open ") + product + QStringLiteral(" printing page"), true);
    butHelp = newPictureButton("butHelp", QStyle::SP_DialogHelpButton, QStringLiteral("Help For ") + product, false);
    cmdW2C = newButton("cmdW2C", QStringLiteral("W2C"), QStringLiteral("W2C Tax Form"), false);
    cmdW3C = newButton("cmdW3C", QStringLiteral("W3C"), QStringLiteral("W-3C Tax Form"), false);
    cmdOthers = newButton("cmdOthers", QStringLiteral("OTHERS"), QStringLiteral("Other Tax Forms"), false);

    // The two line edits hold text for other code and are no part of the visible bar: they are
    // hidden and not added to the row. txtCompIndex, for instance, is written by mnuOpen_Click and
    // by the report criteria screen's hook.
    txtSearchVar = new QLineEdit(PnlToolBar);
    txtSearchVar->setObjectName(QStringLiteral("txtSearchVar"));
    txtSearchVar->hide();
    txtCompIndex = new QLineEdit(PnlToolBar);
    txtCompIndex->setObjectName(QStringLiteral("txtCompIndex"));
    txtCompIndex->hide();
    // Added after the last button, the stretch takes up the spare width, so the buttons stay
    // together at the left.
    row->addStretch();
}

void frmMain::buildStatusBox()
{
    PnlStatusBox = new QFrame;
    PnlStatusBox->setObjectName(QStringLiteral("PnlStatusBox"));
    PnlStatusBox->setFrameShape(QFrame::StyledPanel);
    auto* row = new QHBoxLayout(PnlStatusBox);
    row->setContentsMargins(4, 1, 4, 1);
    // Makes one label, appends it to the row and hands it back for its member, so the order of the
    // calls below is the order from left to right.
    const auto panel = [this, row](const char* name, bool shown) {
        auto* label = new QLabel(PnlStatusBox);
        label->setObjectName(QString::fromLatin1(name));
        label->setVisible(shown);
        row->addWidget(label);
        return label;
    };
    StatusBar1 = panel("StatusBar1", true);
    pnlStatus = panel("pnlStatus", true);
    // The three panels made with false take no room until they are shown, so the two before them
    // look like the whole box.
    pnlUpdate = panel("pnlUpdate", false);
    pnlPayer = panel("pnlPayer", false);
    pnlDataList = panel("pnlDataList", false);
    row->addStretch();
}

// Runs after the menu bar and the button bar are built: items are found by control name and
// buttons through their member pointers, which are set only by buildButtonBar.
void frmMain::connectCommands()
{
    // A name without a menu item is skipped silently, so a misspelt control here shows up only as
    // an item that does nothing. The slots take no argument; Qt drops the checked value that
    // triggered carries.
    const auto onItem = [this](const char* control, void (frmMain::*slot)()) {
        if (QAction* action = menuItem(QString::fromLatin1(control)))
            connect(action, &QAction::triggered, this, slot);
    };
    onItem("mnuExit", &frmMain::mnuExit_Click);
    onItem("mnuMasterFiles", &frmMain::mnuMasterFiles_Click);
    onItem("mnuPayeeErr", &frmMain::mnuPayeeErr_Click);
    onItem("mnuTaxPrint", &frmMain::mnuTaxPrint_Click);
    onItem("mnuCompact", &frmMain::mnuCompact_Click);
    onItem("mnuOpen", &frmMain::mnuOpen_Click);
    onItem("mnuRepair", &frmMain::mnuRepair_Click);
    onItem("mnuBak", &frmMain::mnuBak_Click);
    onItem("mnuRestore", &frmMain::mnuRestore_Click);
    onItem("mnuBakRes", &frmMain::mnuBakRes_Click);
    onItem("mnuImportLastYear", &frmMain::mnuImportLastYear_Click);
    onItem("mnuTestData", &frmMain::mnuTestData_Click);
    onItem("mnuImportCurrentYear", &frmMain::mnuImportCurrentYear_Click);
    onItem("mnuTaxPrinter", &frmMain::mnuTaxPrinter_Click);
    onItem("mnuUpdate", &frmMain::mnuUpdate_Click);
    onItem("mnuPayeeTemplate", &frmMain::mnuPayeeTemplate_Click);
    onItem("mnuVtool", &frmMain::mnuVtool_Click);
    onItem("mnuVstatus", &frmMain::mnuVstatus_Click);
    onItem("mnuEfileAccount", &frmMain::mnuEfileAccount_Click);
    onItem("mnuElectronicFiling", &frmMain::mnuElectronicFiling_Click);
    onItem("mnuEfileProgress", &frmMain::mnuEfileProgress_Click);
    onItem("mnuEfileSite", &frmMain::mnuEfileSite_Click);
    onItem("mnuEfileSettings", &frmMain::mnuEfileSettings_Click);
    onItem("mnuBenefit", &frmMain::mnuBenefit_Click);
    onItem("mnuPayerInfo", &frmMain::mnuPayerInfo_Click);
    onItem("mnuCont", &frmMain::mnuCont_Click);
    onItem("mnuTutorial", &frmMain::mnuTutorial_Click);
    onItem("mnuVideo", &frmMain::mnuVideo_Click);
    onItem("mnuInstructions", &frmMain::mnuInstructions_Click);
    onItem("mnuDeadlines", &frmMain::mnuDeadlines_Click);
    onItem("mnuRequest", &frmMain::mnuRequest_Click);
    onItem("mnuAboutTallyform", &frmMain::mnuAboutTallyform_Click);

    // Each Tax Forms item runs the slot named after its control, as its button does.
    for (const TaxFormItem& item : TaxFormItems()) {
        // The name is put together at run time: "mnuW2" becomes "mnuW2_Click". A new item in the
        // table therefore needs a slot of exactly that spelling, capitals included, declared among
        // the slots in the header; the compiler does not notice a mismatch, and the call then
        // fails only when the item is chosen.
        const QByteArray slot = (item.Control + QStringLiteral("_Click")).toLatin1();
        // The lambda keeps its own copy of the name, so the characters passed to invokeMethod last
        // as long as the connection, well beyond this loop.
        connect(menuItem(item.Control), &QAction::triggered, this,
                [this, slot] { QMetaObject::invokeMethod(this, slot.constData()); });
    }

    // Takes the button itself instead of a name, so there is no lookup that could miss, but the
    // pointer must already be set.
    const auto onClick = [this](QPushButton* button, void (frmMain::*slot)()) {
        connect(button, &QPushButton::clicked, this, slot);
    };
    onClick(butClose, &frmMain::mnuClose_Click);
    // A button and its menu item end in the same slot: cmdW2 names mnuW2_Click directly, while the
    // item mnuW2 reaches it by name through the loop above. A change to the slot therefore affects
    // both.
    onClick(cmdW2, &frmMain::mnuW2_Click);
    onClick(cmdW3, &frmMain::mnuW3_Click);
    onClick(cmd1098, &frmMain::mnu1098_Click);
    onClick(cmd1099B, &frmMain::mnu1099B_Click);
    onClick(cmdDIV, &frmMain::mnu1099DIV_Click);
    onClick(cmdINT, &frmMain::mnu1099INT_Click);
    onClick(cmdMISC, &frmMain::mnu1099MISC_Click);
    onClick(cmd1099R, &frmMain::mnu1099R_Click);
    onClick(cmd1099S, &frmMain::mnu1099S_Click);
    onClick(cmd1096, &frmMain::mnu1096_Click);
    // The popup and search buttons have slots of their own, with no menu item connected to them
    // here.
    onClick(cmdPopupMenu, &frmMain::cmdPopupMenu_Click);
    onClick(cmdFind, &frmMain::cmdFind_Click);
    onClick(butPrint, &frmMain::mnuTaxPrint_Click);
    onClick(butHelp, &frmMain::mnuCont_Click);
    onClick(cmdW2C, &frmMain::mnuW2C_Click);
    onClick(cmdW3C, &frmMain::mnuW3C_Click);
}
