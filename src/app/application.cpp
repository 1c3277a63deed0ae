/*
 * Every event passes through notify. An exception thrown by any handler is shown in a critical
 * message box, and the event counts as unhandled, so the program keeps running.
 */
#include "application.h"

#include "app/messagebox.h"

#include <exception>

JadeleafApplication::JadeleafApplication(int &argc, char **argv) : QApplication(argc, argv)
{
    setApplicationName(QString::fromLatin1(ApplicationTitle));
}

bool JadeleafApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &error) {
        reportError(QString::fromLocal8Bit(error.what()));
    } catch (...) {
        reportError(QString());
    }
    // This line is reached only after a caught exception; false tells Qt the event was not
    // handled.
    return false;
}

void JadeleafApplication::reportError(const QString &text)
{
    jadeleaf::showMessage(activeWindow(), {QStringLiteral(" Jadeleaf Runtime Error"), text,
                                           QMessageBox::Critical, QMessageBox::Ok});
}
