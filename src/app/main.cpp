#include <QApplication>
#include <QMainWindow>

#include "AppInfo.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(AppInfo::title());

    QMainWindow window;
    window.setObjectName(QStringLiteral("frmMain"));
    window.setWindowTitle(AppInfo::title());
    window.resize(1024, 720);
    window.show();
    return QApplication::exec();
}
