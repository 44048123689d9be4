#include "frmOpen.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QStorageInfo>

#include "DataFileGlobals.h"
#include "EntryGuard.h"
#include "Prompter.h"

namespace {

const QString kParentFolder = QStringLiteral("..");

} // namespace

frmOpen::frmOpen(int mode, OpenDialogContext context, const QString& startFolder, QWidget* parent)
    : QDialog(parent)
    , drvDrive(new QComboBox(this))
    , dirDirectory(new QListWidget(this))
    , lblDirName(new QLabel(this))
    , filFiles(new QListWidget(this))
    , cboFileType(new QComboBox(this))
    , txtFileName(new QLineEdit(this))
    , cmdOK(new QPushButton(QStringLiteral("&OK"), this))
    , cmdCancel(new QPushButton(QStringLiteral("&Cancel"), this))
    , m_mode(mode)
    , m_context(std::move(context))
{
    setObjectName(QStringLiteral("frmOpen"));
    setAttribute(Qt::WA_DeleteOnClose);
    drvDrive->setObjectName(QStringLiteral("drvDrive"));
    dirDirectory->setObjectName(QStringLiteral("dirDirectory"));
    lblDirName->setObjectName(QStringLiteral("lblDirName"));
    filFiles->setObjectName(QStringLiteral("filFiles"));
    cboFileType->setObjectName(QStringLiteral("cboFileType"));
    txtFileName->setObjectName(QStringLiteral("txtFileName"));
    // A file name pasted into the box goes in without the tab or line end a copy brings.
    EntryGuard::AsTyped(*txtFileName);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdOK->setAutoDefault(false);
    cmdCancel->setAutoDefault(false);

    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("File Name:"), this), 0, 0);
    grid->addWidget(txtFileName, 1, 0);
    grid->addWidget(filFiles, 2, 0, 2, 1);
    grid->addWidget(cboFileType, 4, 0);
    grid->addWidget(new QLabel(QStringLiteral("Directories:"), this), 0, 1);
    grid->addWidget(lblDirName, 1, 1);
    grid->addWidget(dirDirectory, 2, 1, 2, 1);
    grid->addWidget(drvDrive, 4, 1);
    grid->addWidget(cmdOK, 2, 2);
    grid->addWidget(cmdCancel, 3, 2, Qt::AlignTop);

    fillDrives();
    setFolder(startFolder);
    connect(drvDrive, &QComboBox::activated, this, &frmOpen::drvDrive_Change);
    connect(dirDirectory, &QListWidget::itemActivated, this, &frmOpen::dirDirectory_Change);
    // The chosen file is the one opened, whether a click or an arrow key chose it.
    connect(filFiles, &QListWidget::itemSelectionChanged, this, [this] {
        const QList<QListWidgetItem*> chosen = filFiles->selectedItems();
        if (!chosen.isEmpty())
            filFiles_Click(chosen.constFirst());
    });
    connect(filFiles, &QListWidget::itemDoubleClicked, this, &frmOpen::filFiles_DblClick);
    connect(cboFileType, &QComboBox::activated, this, &frmOpen::cboFileType_Click);
    connect(cmdOK, &QPushButton::clicked, this, &frmOpen::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmOpen::cmdCancel_Click);
    Form_Load();
}

void frmOpen::Form_Load()
{
    adjustSize();
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        move((area.width() - width()) / 2, int((area.height() - 1.25 * height()) / 2));
    }
    setWindowTitle(OpenDialogCaption(m_mode));
    cboFileType->addItems(OpenDialogFileTypes(m_mode));
    const int first = OpenDialogInitialFileType(m_mode);
    if (first >= 0) {
        cboFileType->setCurrentIndex(first);
        cboFileType_Click();
    }
}

void frmOpen::fillDrives()
{
    QStringList roots;
    const QList<QStorageInfo> volumes = QStorageInfo::mountedVolumes();
    for (const QStorageInfo& volume : volumes) {
        if (volume.isValid() && volume.isReady() && !roots.contains(volume.rootPath()))
            roots.append(volume.rootPath());
    }
    roots.sort();
    drvDrive->addItems(roots);
}

void frmOpen::selectDriveOf(const QString& folder)
{
    const QString root = QStorageInfo(folder).rootPath();
    const QSignalBlocker block(drvDrive);
    int index = drvDrive->findText(root);
    if (index < 0 && !root.isEmpty()) {
        drvDrive->addItem(root);
        index = drvDrive->count() - 1;
    }
    drvDrive->setCurrentIndex(index);
}

void frmOpen::setFolder(const QString& folder)
{
    const QDir dir(folder);
    m_folder = QDir::cleanPath(dir.absolutePath());
    lblDirName->setText(m_folder);
    dirDirectory->clear();
    if (!dir.isRoot())
        dirDirectory->addItem(kParentFolder);
    dirDirectory->addItems(dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase));
    selectDriveOf(m_folder);
    refreshFiles();
}

void frmOpen::refreshFiles()
{
    filFiles->clear();
    if (m_pattern.isEmpty())
        return;
    // "*.*" means every file, as it always has; patterns match without regard to case.
    const QString pattern = m_pattern == QLatin1String("*.*") ? QStringLiteral("*") : m_pattern;
    QDir dir(m_folder);
    dir.setNameFilters({pattern});
    dir.setFilter(QDir::Files);
    dir.setSorting(QDir::Name | QDir::IgnoreCase);
    filFiles->addItems(dir.entryList());
}

void frmOpen::drvDrive_Change()
{
    const QString root = drvDrive->currentText();
    const QDir dir(root);
    if (root.isEmpty() || !dir.exists() || !dir.isReadable()) {
        m_context.prompter.msgBox(QStringLiteral("Drive error!"), int(MsgIcon::Exclamation), QStringLiteral("Error"));
        selectDriveOf(m_folder);
        return;
    }
    setFolder(root);
}

void frmOpen::dirDirectory_Change(QListWidgetItem* item)
{
    if (!item)
        return;
    const QString name = item->text();
    setFolder(name == kParentFolder ? QDir(m_folder).absoluteFilePath(QStringLiteral(".."))
                                    : QDir(m_folder).absoluteFilePath(name));
}

void frmOpen::filFiles_Click(QListWidgetItem* item)
{
    if (item)
        txtFileName->setText(item->text());
}

void frmOpen::filFiles_DblClick(QListWidgetItem* item)
{
    filFiles_Click(item);
    cmdOK_Click();
}

void frmOpen::cboFileType_Click()
{
    m_pattern = FileTypePattern(cboFileType->currentText());
    refreshFiles();
}

void frmOpen::cmdOK_Click()
{
    const OpenDialogOkResult result = OpenDialogOk(m_mode, lblDirName->text(), txtFileName->text(), m_context);
    if (!result.closeDialog)
        return;
    gDatabasePath = result.path;
    close();
}

void frmOpen::cmdCancel_Click()
{
    close();
}

void frmOpen::closeEvent(QCloseEvent* event)
{
    gDatabasePath.clear();
    event->accept();
}
