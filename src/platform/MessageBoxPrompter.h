#pragma once

#include <QPointer>
#include <QWidget>

#include "Prompter.h"

// The real Prompter: modal QMessageBox and QInputDialog windows, over the program's
// active window, or over the main window while none of the program's windows is active.
class MessageBoxPrompter : public Prompter {
public:
    explicit MessageBoxPrompter(QWidget* mainWindow = nullptr);

    // The window the boxes stand over while none of the program's windows is active.
    void setMainWindow(QWidget* mainWindow);

    MsgResult show(const Message& message) override;
    QString inputBox(const QString& prompt, const QString& title,
                     const QString& defaultText) override;

private:
    QWidget* owner() const;

    QPointer<QWidget> m_mainWindow;
};
