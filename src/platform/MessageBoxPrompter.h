#pragma once

#include <QPointer>
#include <QWidget>

#include "Prompter.h"

// The real Prompter: modal QMessageBox and QInputDialog windows.
class MessageBoxPrompter : public Prompter {
public:
    explicit MessageBoxPrompter(QWidget* parent = nullptr);

    MsgResult show(const Message& message) override;
    QString inputBox(const QString& prompt, const QString& title,
                     const QString& defaultText) override;

private:
    QWidget* owner() const;

    QPointer<QWidget> m_parent;
};
