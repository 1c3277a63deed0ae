#pragma once

#include <QApplication>

inline constexpr char ApplicationTitle[] = "Jadeleaf - Orvanel Edition, V3.2 XP";

// Reports an error that escapes an event handler instead of ending the program.
class JadeleafApplication : public QApplication
{
    Q_OBJECT

public:
    JadeleafApplication(int &argc, char **argv);

    bool notify(QObject *receiver, QEvent *event) override;

    // The general error report: a message box with the error's text.
    static void reportError(const QString &text);
};
