/*
 * Drives the file dialogs of DialogFileChooser without a user. The calls openFile and saveFile
 * return only once their dialog has closed, so each test first registers an action through
 * whenDialogShows, which accepts or rejects the dialog while the call is running. Registered
 * later, the action would come too late and the call would wait.
 */
#include "DialogFileChooser.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>

#include <functional>

#include <gtest/gtest.h>

#include "WindowShowWatch.h"

namespace {

// Acts on the file dialog as it shows.
void whenDialogShows(std::function<void(QFileDialog*)> act)
{
    WhenModalShown<QFileDialog>([act = std::move(act)](QFileDialog& dialog) { act(&dialog); });
}

} // namespace

TEST(DialogFileChooser, AnswersTheChosenPathOrEmptyOnCancel)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString book = folder.path() + QStringLiteral("/payees.xlsx");
    // An open dialog accepts only a file that exists, so an empty one is created.
    QFile(book).open(QIODevice::WriteOnly);

    DialogFileChooser chooser;
    FileChooser::Request request;
    request.title = QStringLiteral("Open recipient/payee file");
    request.startFolder = folder.path();
    request.filters = QStringLiteral("MS Excel (*.xls *.xlsx)");

    QString title;
    whenDialogShows([&](QFileDialog* dialog) {
        title = dialog->windowTitle();
        dialog->selectFile(book);
        // QFileDialog makes accept protected; through the base class QDialog it is public.
        static_cast<QDialog*>(dialog)->accept();
    });
    EXPECT_EQ(chooser.openFile(request), book);
    EXPECT_EQ(title, request.title);

    whenDialogShows([](QFileDialog* dialog) { dialog->reject(); });
    EXPECT_EQ(chooser.openFile(request), QString());

    // The proposed name has no extension, so accepting it unchanged shows that the default suffix
    // is added: 1099-DIV becomes 1099-DIV.xls.
    request.fileName = QStringLiteral("1099-DIV");
    request.defaultSuffix = QStringLiteral("xls");
    whenDialogShows([](QFileDialog* dialog) { static_cast<QDialog*>(dialog)->accept(); });
    EXPECT_EQ(chooser.saveFile(request), folder.path() + QStringLiteral("/1099-DIV.xls"));
}

// A save asks before it replaces an existing file, unless the request says it need not
// (a backup under the name proposed a minute ago).
TEST(DialogFileChooser, ASaveAsksBeforeReplacingAFileUnlessTheRequestSaysNot)
{
    DialogFileChooser chooser;
    for (const bool confirm : {true, false}) {
        SCOPED_TRACE(confirm);
        FileChooser::Request request;
        request.confirmOverwrite = confirm;
        // Starts as the wrong answer, so the test fails if the dialog never shows.
        bool asks = !confirm;
        whenDialogShows([&](QFileDialog* dialog) {
            asks = !dialog->testOption(QFileDialog::DontConfirmOverwrite);
            dialog->reject();
        });
        EXPECT_EQ(chooser.saveFile(request), QString());
        EXPECT_EQ(asks, confirm);
    }
}
