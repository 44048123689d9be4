/*
 * The three dialogs share one log and one answer queue, so a test queues answers in the order the
 * dialogs open.
 */
#include "FakeFileChooser.h"

QString FakeFileChooser::openFile(const Request& request)
{
    return answer(Kind::Open, request);
}

QString FakeFileChooser::saveFile(const Request& request)
{
    return answer(Kind::Save, request);
}

QString FakeFileChooser::chooseFolder(const Request& request)
{
    return answer(Kind::Folder, request);
}

QString FakeFileChooser::answer(Kind kind, const Request& request)
{
    asked.append({kind, request});
    return answers.isEmpty() ? QString() : answers.dequeue();
}
