#pragma once

#include <QList>
#include <QQueue>

#include "FileChooser.h"

// A file chooser for tests: records every request and answers from a queue
// (an empty queue answers a cancel).
class FakeFileChooser : public FileChooser {
public:
    enum class Kind { Open, Save, Folder };
    struct Asked {
        Kind kind;
        Request request;
    };

    QString openFile(const Request& request) override;
    QString saveFile(const Request& request) override;
    QString chooseFolder(const Request& request) override;

    QQueue<QString> answers;
    QList<Asked> asked;

private:
    QString answer(Kind kind, const Request& request);
};
