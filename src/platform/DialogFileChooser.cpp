#include "DialogFileChooser.h"

#include <QDir>
#include <QFileDialog>

#include "DialogOwner.h"

namespace {

QString run(QWidget* parent, const FileChooser::Request& request, QFileDialog::AcceptMode mode,
            QFileDialog::FileMode fileMode)
{
    QFileDialog dialog(parent, request.title, request.startFolder);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(fileMode);
    if (fileMode == QFileDialog::Directory) {
        dialog.setOption(QFileDialog::ShowDirsOnly);
    } else {
        if (!request.filters.isEmpty())
            dialog.setNameFilter(request.filters);
        if (!request.defaultSuffix.isEmpty())
            dialog.setDefaultSuffix(request.defaultSuffix);
        if (!request.fileName.isEmpty())
            dialog.selectFile(request.fileName);
        if (!request.confirmOverwrite)
            dialog.setOption(QFileDialog::DontConfirmOverwrite);
    }
    if (dialog.exec() != QDialog::Accepted)
        return {};
    const QStringList chosen = dialog.selectedFiles();
    return chosen.isEmpty() ? QString() : QDir::cleanPath(chosen.constFirst());
}

} // namespace

DialogFileChooser::DialogFileChooser(QWidget* mainWindow)
    : m_mainWindow(mainWindow)
{
}

QString DialogFileChooser::openFile(const Request& request)
{
    return run(request.owner ? request.owner : DialogOwner(m_mainWindow), request,
               QFileDialog::AcceptOpen, QFileDialog::ExistingFile);
}

QString DialogFileChooser::saveFile(const Request& request)
{
    return run(request.owner ? request.owner : DialogOwner(m_mainWindow), request,
               QFileDialog::AcceptSave, QFileDialog::AnyFile);
}

QString DialogFileChooser::chooseFolder(const Request& request)
{
    return run(request.owner ? request.owner : DialogOwner(m_mainWindow), request,
               QFileDialog::AcceptOpen, QFileDialog::Directory);
}
