// A document a device could not end whole is told in the file's words where it went to a
// file, in the printer's where it went to a printer, and leaves nothing of itself behind.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPaintEngine>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>

#include "PrintDocument.h"

namespace {

// A printer whose device paints every page and then reports, as the document ends, that
// it could not write it to its end.
class UnfinishingPrinter : public QPrinter {
public:
    QPaintEngine* paintEngine() const override { return &m_engine; }

private:
    class Engine : public QPaintEngine {
    public:
        Engine() : QPaintEngine(QPaintEngine::AllFeatures) {}
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return false; }
        void updateState(const QPaintEngineState&) override {}
        // It draws nothing: a page's lines, shapes and words are taken and let go.
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        void drawLines(const QLineF*, int) override {}
        void drawRects(const QRectF*, int) override {}
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
        void drawPoints(const QPointF*, int) override {}
        void drawEllipse(const QRectF&) override {}
        void drawPath(const QPainterPath&) override {}
        void drawTextItem(const QPointF&, const QTextItem&) override {}
        Type type() const override { return QPaintEngine::User; }
    };
    mutable Engine m_engine;
};

TEST(PrintDocument, ADocumentItsDeviceCouldNotEndIsToldInTheWordsOfWhereItWent)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString chosen = folder.filePath(QStringLiteral("forms.pdf"));
    {
        QFile old(chosen);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("the forms printed before");
    }
    const ReportPage page{QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF()),
                          [](QPainter& painter) { painter.drawLine(100, 100, 1440, 100); }};
    const struct {
        const char* name;
        QString file;   // empty: to the printer
        QString told;
    } cases[] = {
        {"to a file", chosen,
         QStringLiteral("The file ") + chosen
             + QStringLiteral(" was not written: it could not be written to its end, and the disk may be full.")},
        {"to the printer", QString(), QStringLiteral("The printer Office did not finish the job.")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        UnfinishingPrinter printer;
        // An empty file name turns the printer to the system's printers: the PDF
        // printer's own device then stands for a printer.
        printer.setOutputFileName(c.file);
        printer.setOutputFormat(QPrinter::PdfFormat);
        PrintDocument document(printer, QStringLiteral("Office"));
        ASSERT_TRUE(document.add(page)) << document.failure().toStdString();
        EXPECT_FALSE(document.finish());
        EXPECT_EQ(document.failure().toStdString(), c.told.toStdString());
        // The file that stood under the chosen name stands as it was, alone.
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
                  QStringList{QStringLiteral("forms.pdf")});
        QFile old(chosen);
        ASSERT_TRUE(old.open(QIODevice::ReadOnly));
        EXPECT_EQ(old.readAll(), QByteArray("the forms printed before"));
    }
}

} // namespace
