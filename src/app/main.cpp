#include "app/application.h"
#include "app/windows.h"

#include <exception>

int main(int argc, char **argv)
{
    JadeleafApplication app(argc, argv);
    try {
        Windows windows;
        windows.showAtStartUp();
        app.exec();
    } catch (const std::exception &error) {
        JadeleafApplication::reportError(QString::fromLocal8Bit(error.what()));
    } catch (...) {
        JadeleafApplication::reportError(QString());
    }
    return 0;
}
