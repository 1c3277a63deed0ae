#include "messagebox.h"

#include <QDialog>
#include <QWidget>

namespace jadeleaf {

namespace {

MessageHandler &handler()
{
    static MessageHandler installed;
    return installed;
}

DialogHandler &dialogHandler()
{
    static DialogHandler installed;
    return installed;
}

int openCount = 0;

struct ModalScope
{
    ModalScope() { ++openCount; }
    ~ModalScope() { --openCount; }
};

} // namespace

int openModals()
{
    return openCount;
}

QMessageBox::StandardButton showMessage(QWidget *owner, const MessageRequest &request)
{
    const ModalScope open;
    if (handler())
        return handler()(request);
    QMessageBox box(request.icon, request.title, request.text, request.buttons, owner);
    // The box's own event loop: the program's only nested ones are those of its modal windows.
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

bool confirm(QWidget *owner, const QString &title, const QString &text)
{
    return showMessage(owner, {title, text, QMessageBox::NoIcon,
                               QMessageBox::Yes | QMessageBox::No}) == QMessageBox::Yes;
}

void setMessageHandler(MessageHandler handler_)
{
    handler() = std::move(handler_);
}

int runModal(QDialog &dialog)
{
    const ModalScope open;
    if (dialogHandler())
        return dialogHandler()(dialog);
    return dialog.exec(); // the dialog's own event loop, until it is closed
}

void setDialogHandler(DialogHandler handler)
{
    dialogHandler() = std::move(handler);
}

} // namespace jadeleaf
