#pragma once

#include <memory>

class TAboutBox;
class TCalendarForm;
class TEndDlg1;
class TForm1;
class TInfoForm;
class TPrefDlg1;
class TResDlg1;

// The program's seven windows, created once, in this order, and living until the end.
struct Windows
{
    Windows();
    ~Windows();
    Windows(const Windows &) = delete;
    Windows &operator=(const Windows &) = delete;

    // The preferences window opens first; the main window then comes in front of it.
    void showAtStartUp();

    std::unique_ptr<TForm1> Form1;
    // Owned by the main window, which keeps them in front of it.
    TAboutBox *AboutBox = nullptr;
    TInfoForm *InfoForm = nullptr;
    TResDlg1 *ResDlg1 = nullptr;
    TCalendarForm *CalendarForm = nullptr;
    TEndDlg1 *EndDlg1 = nullptr;
    // A window of its own, so that the main window can stand in front of it.
    std::unique_ptr<TPrefDlg1> PrefDlg1;
};
