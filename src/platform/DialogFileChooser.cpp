#include "DialogFileChooser.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>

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

DialogFileChooser::DialogFileChooser(QWidget* parent)
    : m_parent(parent)
{
}

QString DialogFileChooser::openFile(const Request& request)
{
    return run(m_parent ? m_parent.data() : QApplication::activeWindow(), request,
               QFileDialog::AcceptOpen, QFileDialog::ExistingFile);
}

QString DialogFileChooser::saveFile(const Request& request)
{
    return run(m_parent ? m_parent.data() : QApplication::activeWindow(), request,
               QFileDialog::AcceptSave, QFileDialog::AnyFile);
}

QString DialogFileChooser::chooseFolder(const Request& request)
{
    return run(m_parent ? m_parent.data() : QApplication::activeWindow(), request,
               QFileDialog::AcceptOpen, QFileDialog::Directory);
}
