// The e-file web service for the program the desktop tests drive: on 127.0.0.1, it
// answers every request with the text it is given (the account found, for a log-in) and
// writes its address on its output, a line of its own.
//
//   desktop-efile-service <answer> [--upload <answer>] [--hold-uploads]
//
// With --upload, a workbook's upload (UploadData) is answered with that text instead, and
// each one received is told on the output by a line "upload". With --hold-uploads as
// well, the answer to an upload waits until a line comes on the service's input, so that
// a test can act while the uploader waits for it.
#include <QCoreApplication>
#include <QStringList>

#include <cstdio>
#include <iostream>
#include <string>

#include "FakeEfileService.h"

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    if (arguments.isEmpty())
        return 2;
    QByteArray upload;
    bool holdUploads = false;
    for (qsizetype at = 1; at < arguments.size(); ++at) {
        if (arguments[at] == QLatin1String("--upload") && at + 1 < arguments.size())
            upload = arguments[++at].toUtf8();
        else if (arguments[at] == QLatin1String("--hold-uploads"))
            holdUploads = true;
        else
            return 2;
    }
    FakeEfileService service;
    // Far more answers than a test asks for.
    for (int answer = 0; answer < 100; ++answer)
        service.answers.enqueue(arguments[0].toUtf8());
    if (!upload.isEmpty()) {
        service.answerFor = [upload, holdUploads](const FakeEfileService::Request& request) {
            if (!request.path.endsWith("/UploadData"))
                return QByteArray();
            std::printf("upload\n");
            std::fflush(stdout);
            if (holdUploads) {
                std::string line;
                std::getline(std::cin, line);
            }
            return upload;
        };
    }
    std::printf("%s\n", qPrintable(service.base()));
    std::fflush(stdout);
    return QCoreApplication::exec();
}
