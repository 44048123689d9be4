// The recipient editor's Save refused by the data file, on a desktop, as its user meets it:
// another program reads the data file in a transaction it keeps open while the user clicks
// Save, so the save cannot take the file's write lock at its commit. The last name is typed
// and Save clicked through the X server, and the real message boxes are answered with a
// click. The message says what was not saved and why, the editor shows nothing as saved,
// keeps the edit marked changed, and its window's close box asks about it; once the other
// program has let go, the same click saves.

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <sqlite3.h>

#include "DBObj.h"
#include "DataFileMaker.h"
#include "DataFileQueries.h"
#include "Eventually.h"
#include "IniSettings.h"
#include "ScreensOnADesktop.h"
#include "ShownWindow.h"
#include "WriterProcess.h"
#include "frmEmployees.h"
#include "frmMain.h"
#include "frmMasterPayers.h"

namespace {

// Answers each message box that comes up with a click on the button that holds its focus,
// and notes its text. Message boxes alone: the editor is a modal window too, and once the
// user's click has given its Save button the focus it would pass for one.
class MessageBoxClicks : public QObject {
public:
    MessageBoxClicks()
    {
        m_poll.setInterval(20);
        connect(&m_poll, &QTimer::timeout, this, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            auto* button = qobject_cast<QAbstractButton*>(QApplication::focusWidget());
            if (!box || box == m_last || !box->isActiveWindow() || !button || !box->isAncestorOf(button))
                return;
            m_last = box;
            answered.append(box->text());
            EXPECT_TRUE(UserHands::click(*button));
        });
        m_poll.start();
    }

    QStringList answered;

private:
    QPointer<QMessageBox> m_last;
    QTimer m_poll;
};

class RecipientSaveRefused : public ScreensOnADesktop {
protected:
    // The recipient editor opened from the payers-and-recipients overview on the first
    // recipient of the first sample payer.
    frmEmployees* openEditor()
    {
        mainWindow().menuItem(QStringLiteral("mnuMasterFiles"))->trigger();
        frmMasterPayers* payers = nullptr;
        if (!eventually([&] { return (payers = ShownWindow<frmMasterPayers>()) != nullptr; }))
            return nullptr;
        const int payer = payers->cboCompany->findText(QStringLiteral("Demo Hardware Supply"), Qt::MatchContains);
        if (payer < 0)
            return nullptr;
        payers->cboCompany->setCurrentIndex(payer);
        Q_EMIT payers->cboCompany->activated(payer);
        if (!eventually([&] { return payers->lstEmployee->count() > 0; }))
            return nullptr;
        payers->lstEmployee->setCurrentRow(0);
        Q_EMIT payers->lstEmployee->itemClicked(payers->lstEmployee->item(0));
        payers->cmdRecipientEdit->click();
        frmEmployees* editor = nullptr;
        if (!eventually([&] { return (editor = ShownWindow<frmEmployees>()) != nullptr && editor->isActiveWindow(); }))
            return nullptr;
        return editor;
    }

    // The last name the data file holds for the editor's recipient.
    static QString storedLastName(const QString& payer, const QString& recipient)
    {
        const QList<QVariantList> rows = DataFileQueries::Rows(
            gDBObj(), QStringLiteral("SELECT LNAME FROM PERSON WHERE COMPANYID = ? AND PersID = ?"),
            {payer.toLongLong(), recipient.toLongLong()});
        return rows.isEmpty() || rows[0].isEmpty() ? QString() : rows[0][0].toString();
    }
};

TEST_F(RecipientSaveRefused, TheEditStaysMarkedChangedAndTheCloseBoxAsksAboutIt)
{
    if (!onTheDesktop())
        return;
    QPointer<frmEmployees> editor = openEditor();
    ASSERT_TRUE(editor) << "the editor did not open";
    const QString payer = editor->txtCompanyID->text();
    const QString recipient = editor->txtPersID->text();
    const QString before = storedLastName(payer, recipient);
    ASSERT_FALSE(before.isEmpty());

    ASSERT_TRUE(UserHands::click(*editor->txtLName));
    ASSERT_TRUE(eventually([&] { return editor->txtLName->hasFocus(); }));
    ASSERT_TRUE(UserHands::press(QStringLiteral("End")));
    ASSERT_TRUE(UserHands::type(QStringLiteral("X")));
    const QString typed = before + QLatin1Char('X');
    ASSERT_TRUE(eventuallyEquals([&] { return editor->txtLName->text(); }, typed));
    ASSERT_TRUE(editor->hasUnsavedEdits());

    {
        MessageBoxClicks answers;
        {
            // Another program reads the data file while the user clicks Save.
            WriterProcess reader;
            const QString path = QString::fromUtf8(sqlite3_db_filename(gDBObj().GetDBHandle(), "main"));
            ASSERT_EQ(reader.start({QStringLiteral("hold-read"), path,
                                    QString::fromLatin1(DataFile::Key(IniSettings()))}),
                      QStringLiteral("reading"))
                << reader.process().readAllStandardError().toStdString();
            ASSERT_TRUE(UserHands::click(*editor->cmdSave));
            EXPECT_TRUE(eventually([&] { return !answers.answered.isEmpty(); })) << "nothing was told";
            reader.finish();
        }
        EXPECT_EQ(answers.answered,
                  QStringList{QStringLiteral("The recipient/payee could not be updated; nothing was saved.\r\n"
                                             "The database engine reports: database is locked (error 5).")})
            << answers.answered.join(QStringLiteral(" | ")).toStdString();
        ASSERT_TRUE(editor) << "the editor closed";
        EXPECT_TRUE(editor->isVisible());
        EXPECT_EQ(editor->txtLName->text(), typed);
        EXPECT_NE(editor->pnlCount->text(), QStringLiteral("recipient/payee updated."));
        EXPECT_TRUE(editor->hasUnsavedEdits());
        EXPECT_EQ(storedLastName(payer, recipient), before);

        // The window's close box asks about the edit; Yes keeps the editor open to save it.
        answers.answered.clear();
        ASSERT_TRUE(UserHands::waitUntilActive(*editor));
        ASSERT_TRUE(UserHands::press(QStringLiteral("alt+F4")));
        EXPECT_TRUE(eventually([&] { return !answers.answered.isEmpty(); })) << "closing asked nothing";
        EXPECT_EQ(answers.answered,
                  QStringList{QStringLiteral("you have unsaved data.  Click Save on the form screen to save your data "
                                             "and continue.")})
            << answers.answered.join(QStringLiteral(" | ")).toStdString();
        ASSERT_TRUE(eventually([&] { return editor && editor->isActiveWindow(); })) << "Yes did not keep the editor open";
    }

    // The other program gone, the same click saves, and the editor closes.
    ASSERT_TRUE(UserHands::click(*editor->cmdSave));
    EXPECT_TRUE(eventually([&] { return !editor || !editor->isVisible(); })) << "the editor stayed";
    EXPECT_EQ(storedLastName(payer, recipient), typed);
}

} // namespace
