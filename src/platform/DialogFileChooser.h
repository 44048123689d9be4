#pragma once

#include <QPointer>
#include <QWidget>

#include "FileChooser.h"

// The real file chooser: a modal QFileDialog over the program's active window, or over
// the main window while none of the program's windows is active.
class DialogFileChooser : public FileChooser {
public:
    explicit DialogFileChooser(QWidget* mainWindow = nullptr);

    QString openFile(const Request& request) override;
    QString saveFile(const Request& request) override;
    QString chooseFolder(const Request& request) override;

private:
    QPointer<QWidget> m_mainWindow;
};
