/*
 * Replaces the current data with the contents of a testing database that the user browses to or
 * types in. Processing first checks the path, then links the file, then imports it, and each stage
 * must succeed before the next begins. The temporary tables are removed after every import
 * attempt, and again when the dialog is finished or destroyed. The caption of the close button
 * doubles as state: it decides whether a click cancels the chosen file or leaves the screen.
 */
#include "frmImportDemo.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringBuilder>

#include "AttachedDataFile.h"
#include "DBObj.h"
#include "DemoData.h"
#include "FileChooser.h"
#include "Prompter.h"
#include "TwipsGeometry.h"

namespace {

const QString kTitle = QStringLiteral("Import Testing Data");
// cmdClose_Click compares the button's text with the Cancel caption, so captions must be set from
// these constants and nowhere spelled out anew.
const QString kCloseCaption = QStringLiteral("&Close");
const QString kCancelCaption = QStringLiteral("&Cancel");

template <typename T>
T* named(T* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

} // namespace

frmImportDemo::frmImportDemo(DBObj& db, Prompter& prompter, FileChooser& files, QByteArray key, QString programFolder,
                             QWidget* parent)
    : QDialog(parent), m_db(db), m_prompter(prompter), m_files(files), m_key(std::move(key)),
      m_programFolder(std::move(programFolder))
{
    setObjectName(QStringLiteral("frmImportDemo"));
    setWindowTitle(kTitle);
    setModal(false);

    cmdOpen = named(new QPushButton(QStringLiteral("&Browse"), this), "cmdOpen");
    txtPath = named(new QLineEdit(this), "txtPath");
    txtPath->setMinimumWidth(390);
    lblMessage = named(new QLabel(QStringLiteral("Click BROWSE to locate current year testing data "), this), "lblMessage");
    // Process is enabled from the start, so a path can be typed without using Browse;
    // cmdProcess_Click therefore checks the path itself.
    cmdProcess = named(new QPushButton(QStringLiteral("&Process"), this), "cmdProcess");
    cmdClose = named(new QPushButton(kCloseCaption, this), "cmdClose");

    auto* layout = new QGridLayout(this);
    layout->addWidget(cmdOpen, 0, 0);
    layout->addWidget(txtPath, 0, 1, 1, 3);
    layout->addWidget(lblMessage, 1, 0, 1, 2);
    layout->addWidget(cmdProcess, 1, 2);
    layout->addWidget(cmdClose, 1, 3);
    layout->setColumnStretch(1, 1);
    // The size hint comes from the layout, so this has to follow the adding of the widgets.
    setFixedSize(sizeHint());

    connect(cmdOpen, &QPushButton::clicked, this, &frmImportDemo::cmdOpen_Click);
    connect(cmdProcess, &QPushButton::clicked, this, &frmImportDemo::cmdProcess_Click);
    connect(cmdClose, &QPushButton::clicked, this, &frmImportDemo::cmdClose_Click);
}

frmImportDemo::~frmImportDemo()
{
    if (m_db.IsOpen())
        DeleteDemoTables(m_db);
}

// Sizes are turned into twips for the placing and the result is applied in twips too, so the two
// units never mix. Without a main window the dialog keeps its default position.
void frmImportDemo::Form_Load(const QWidget* mainWindow)
{
    if (!mainWindow)
        return;
    const DemoScreenPlace place =
        PlaceDemoScreen(PixelsToTwipsY(*mainWindow, mainWindow->height()), PixelsToTwipsX(*mainWindow, mainWindow->width()),
                        PixelsToTwipsY(*this, frameGeometry().height()), PixelsToTwipsX(*this, frameGeometry().width()));
    MoveToTwips(*this, place.top, place.left);
}

void frmImportDemo::cmdOpen_Click()
{
    FileChooser::Request request;
    request.title = QStringLiteral("Open Testing Database ");
    request.startFolder = m_programFolder;
    request.filters = QStringLiteral("Access Database (*.mdb)");
    request.defaultSuffix = QStringLiteral("mdb");
    const QString chosen = m_files.openFile(request);
    if (chosen.isEmpty())
        return;
    txtPath->setText(chosen);
    setMessage(QStringLiteral(" Click PROCESS to continue . . ."));
    cmdProcess->setEnabled(true);
    // From here a click on the close button drops the chosen file instead of closing.
    cmdClose->setText(kCancelCaption);
}

void frmImportDemo::cmdClose_Click()
{
    // The first click clears the path and turns the caption back to Close, the second one closes.
    // A failed run leaves the caption at Cancel, so this step applies after it too.
    if (cmdClose->text() == kCancelCaption) {
        txtPath->clear();
        setMessage(QStringLiteral(" Import Testing Data Process is canceled."));
        cmdClose->setText(kCloseCaption);
        return;
    }
    close();
}

void frmImportDemo::cmdProcess_Click()
{
    if (txtPath->text().isEmpty()) {
        m_prompter.msgBox(QStringLiteral("Please select the testing database to import."), int(MsgIcon::Information),
                          QStringLiteral("Testing DB Need"));
        return;
    }
    // A typed path must name the testing database itself: nothing is made for a path
    // that is not there, and the data file in use is not its own testing data.
    if (!AttachableDataFile(m_db, txtPath->text())) {
        // The refusal has two causes, told apart by whether the path is an existing file: if it
        // is, it must be the one in use, otherwise nothing was found there.
        const QString message =
            QFileInfo(txtPath->text()).isFile()
                ? QStringLiteral("This is the data file in use, not a testing database. Please select another file.")
                : QString(QStringLiteral("The file \"") % txtPath->text()
                          % QStringLiteral("\" was not found. Please select the testing database to import."));
        m_prompter.msgBox(message, int(MsgIcon::Information), kTitle);
        return;
    }
    setMessage(QStringLiteral("Import Testing Data..."));
    // The chosen file is opened and checked before anything of the current data goes;
    // links of an earlier run are removed first.
    setMessage(QStringLiteral("Delete temp files..."));
    if (LinkDemoFile(m_db, txtPath->text(), m_key) != DemoLink::Linked) {
        setMessage(QStringLiteral("Click BROWSE to locate current year testing data "));
        m_prompter.msgBox(QStringLiteral("This file is not a testing database of this version. Please select another "
                                         "file."),
                          int(MsgIcon::Information), kTitle);
        return;
    }
    QGuiApplication::setOverrideCursor(Qt::BusyCursor);
    // The result is stored and not tested at once, so that the tables are removed and the cursor
    // restored on success and failure alike. Override cursors form a stack, and each one set needs
    // its own restore.
    const bool imported = ImportDemoFiles(m_db, [this](const QString& text) { setMessage(text); });
    setMessage(QStringLiteral("Delete temp files..."));
    DeleteDemoTables(m_db);
    QGuiApplication::restoreOverrideCursor();
    if (!imported) {
        setMessage(QStringLiteral("Click BROWSE to locate current year testing data "));
        m_prompter.msgBox(QStringLiteral("The testing data could not be imported. The current data has not been changed."),
                          int(MsgIcon::Critical), kTitle);
        return;
    }
    setMessage(QStringLiteral(" Testing data has been imported."));
    // Keeps the same file from being processed twice in a row; choosing a file through Browse
    // enables the button again.
    cmdProcess->setEnabled(false);
    cmdClose->setText(kCloseCaption);
}

// Tables go before the dialog ends, as long as the database is still open; the destructor repeats
// this for a dialog that is destroyed without being finished.
void frmImportDemo::done(int result)
{
    if (m_db.IsOpen())
        DeleteDemoTables(m_db);
    QDialog::done(result);
}

void frmImportDemo::setMessage(const QString& text)
{
    lblMessage->setText(text);
    // The import reports progress from the GUI thread, so the label must be painted now to be seen
    // during the work.
    lblMessage->repaint();
}
