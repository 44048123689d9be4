#include "DialogFileChooser.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>

#include <gtest/gtest.h>

namespace {

// Acts on the file dialog as soon as it is shown.
void whenDialogShows(std::function<void(QFileDialog*)> act)
{
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
            timer->stop();
            timer->deleteLater();
            act(dialog);
        }
    });
    timer->start();
}

} // namespace

TEST(DialogFileChooser, AnswersTheChosenPathOrEmptyOnCancel)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString book = folder.path() + QStringLiteral("/payees.xlsx");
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
        static_cast<QDialog*>(dialog)->accept();
    });
    EXPECT_EQ(chooser.openFile(request), book);
    EXPECT_EQ(title, request.title);

    whenDialogShows([](QFileDialog* dialog) { dialog->reject(); });
    EXPECT_EQ(chooser.openFile(request), QString());

    request.fileName = QStringLiteral("1099-DIV");
    request.defaultSuffix = QStringLiteral("xls");
    whenDialogShows([](QFileDialog* dialog) { static_cast<QDialog*>(dialog)->accept(); });
    EXPECT_EQ(chooser.saveFile(request), folder.path() + QStringLiteral("/1099-DIV.xls"));
}
