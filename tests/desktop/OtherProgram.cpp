// A window of another program on the desktop tests' screen, for the tests that need
// one of the program's windows to lose the activation to something else. Given a title
// and a width, it also shows a tool window of its own of that title and inner width,
// whose title bar shows what the window manager draws of that title with the room it
// takes.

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
    QLabel titled(QString(), &window, Qt::Tool);
    if (argc == 3) {
        titled.setWindowTitle(QString::fromLocal8Bit(argv[1]));
        titled.resize(QString::fromLocal8Bit(argv[2]).toInt(), 100);
        titled.move(0, 500);
        titled.show();
    }
    return QApplication::exec();
}
