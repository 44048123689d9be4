#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>

#include "PartialPrintFile.h"

namespace {

QStringList FilesIn(const QTemporaryDir& folder)
{
    return QDir(folder.path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
}

QByteArray Bytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A print to a file takes the chosen name only with a whole PDF: one cut short, as a full
// disk leaves it (the painter's end does not notice), is removed and the file that stood
// under the name stays as it was.
TEST(PartialPrintFile, OnlyAWholePdfTakesTheChosenName)
{
    for (const bool whole : {true, false}) {
        SCOPED_TRACE(whole ? "whole" : "cut short");
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        const QString chosen = folder.filePath(QStringLiteral("forms.pdf"));
        {
            QFile old(chosen);
            ASSERT_TRUE(old.open(QIODevice::WriteOnly));
            old.write("the forms printed before");
        }
        QPrinter printer;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(chosen);
        PartialPrintFile written(printer);
        ASSERT_NE(printer.outputFileName(), chosen);
        {
            QPainter painter;
            ASSERT_TRUE(painter.begin(&printer));
            painter.drawText(100, 100, QStringLiteral("Copy B"));
            ASSERT_TRUE(painter.end());
        }
        if (!whole) {
            QFile partial(printer.outputFileName());
            ASSERT_TRUE(partial.resize(partial.size() / 2));
        }
        EXPECT_EQ(written.keep(), whole);
        EXPECT_EQ(FilesIn(folder), QStringList{QStringLiteral("forms.pdf")});
        if (whole)
            EXPECT_TRUE(Bytes(chosen).startsWith("%PDF"));
        else
            EXPECT_EQ(Bytes(chosen), QByteArray("the forms printed before"));
        EXPECT_EQ(printer.outputFileName(), chosen);
    }
}

} // namespace
