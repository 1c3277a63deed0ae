#pragma once

#include <QMessageBox>
#include <QString>
#include <functional>

class QDialog;
class QWidget;

// Every message box of the program goes through here, so that tests can read and answer them.
namespace jadeleaf {

struct MessageRequest
{
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons = QMessageBox::Ok;
};

// Shows a modal message box owned by `owner` and returns the button that closed it.
QMessageBox::StandardButton showMessage(QWidget *owner, const MessageRequest &request);

// "Yes" and "No", no icon: the program's confirmations.
bool confirm(QWidget *owner, const QString &title, const QString &text);

// Replaces the boxes by a function that answers them; an empty function restores them.
using MessageHandler = std::function<QMessageBox::StandardButton(const MessageRequest &)>;
void setMessageHandler(MessageHandler handler);

// The program's modal dialogs run through here too, for the same reason.
int runModal(QDialog &dialog);

// How many of those boxes and dialogs are open: a game waits while any is.
int openModals();
using DialogHandler = std::function<int(QDialog &)>;
void setDialogHandler(DialogHandler handler);

} // namespace jadeleaf
