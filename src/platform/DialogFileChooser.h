#pragma once

#include <QPointer>
#include <QWidget>

#include "FileChooser.h"

// The real file chooser: a modal QFileDialog.
class DialogFileChooser : public FileChooser {
public:
    explicit DialogFileChooser(QWidget* parent = nullptr);

    QString openFile(const Request& request) override;
    QString saveFile(const Request& request) override;
    QString chooseFolder(const Request& request) override;

private:
    QPointer<QWidget> m_parent;
};
