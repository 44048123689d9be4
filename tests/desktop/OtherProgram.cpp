// A window of another program on the desktop tests' screen, for the tests that need
// one of the program's windows to lose the activation to something else.

#include <QApplication>
#include <QLabel>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QLabel window(QStringLiteral("Another program"));
    window.setWindowTitle(QStringLiteral("Another program"));
    window.resize(320, 120);
    window.move(1000, 600);
    window.show();
    return QApplication::exec();
}
