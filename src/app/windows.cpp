#include "windows.h"

#include "app/taboutbox.h"
#include "app/tcalendarform.h"
#include "app/tenddlg1.h"
#include "app/tform1.h"
#include "app/tinfoform.h"
#include "app/tprefdlg1.h"
#include "app/tresdlg1.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

Windows::Windows()
    : Form1(std::make_unique<TForm1>()), AboutBox(new TAboutBox(Form1.get())),
      InfoForm(new TInfoForm(Form1.get())), ResDlg1(new TResDlg1(Form1.get())),
      CalendarForm(new TCalendarForm(Form1.get())), EndDlg1(new TEndDlg1(Form1.get())),
      PrefDlg1(std::make_unique<TPrefDlg1>())
{
    Form1->attachWindows({AboutBox, InfoForm, ResDlg1, CalendarForm, EndDlg1, PrefDlg1.get()});
    TForm1 *form = Form1.get();
    QObject::connect(ResDlg1->checkBox1(), &QCheckBox::clicked, form, [form](bool checked) {
        form->settings.values.ShowMessages = checked;
        form->settings.writeShowMessages();
    });
    PrefDlg1->attach({&form->settings,
                      [form] {
                          // A window too small for a side window still takes 0, the full size.
                          return QSize(std::max(form->geometry.SideWindowMaxWidth, 0),
                                       std::max(form->geometry.SideWindowMaxHeight, 0));
                      },
                      [form](bool ok) { form->PictureFileOk = ok; },
                      [form] { form->applySettings(); },
                      [form] {
                          form->session.flags.PrefsChanged = true;
                          form->session.wake();
                      }});
}

Windows::~Windows() = default;

void Windows::showAtStartUp()
{
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        QRect centred = PrefDlg1->frameGeometry();
        centred.moveCenter(screen->availableGeometry().center());
        PrefDlg1->move(centred.topLeft());
    }
    PrefDlg1->show();
    // The dialog's first activation sets its boxes and confirms the picture file before the
    // table is first drawn; a window manager may never activate it, as the main window comes
    // in front at once.
    PrefDlg1->OnPrefAct();
    Form1->show();
    Form1->raise();
    Form1->activateWindow();
}
