// The e-file web service for the program the desktop tests drive: on 127.0.0.1, it
// answers every request with the text it is given (the account found, for a log-in) and
// writes its address on its output, a line of its own.
#include <QCoreApplication>

#include <cstdio>

#include "FakeEfileService.h"

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    if (argc != 2)
        return 2;
    FakeEfileService service;
    // Far more answers than a test asks for.
    for (int answer = 0; answer < 100; ++answer)
        service.answers.enqueue(QByteArray(argv[1]));
    std::printf("%s\n", qPrintable(service.base()));
    std::fflush(stdout);
    return QCoreApplication::exec();
}
