#pragma once

#include <QDialog>
#include <QMessageBox>
#include <QSize>
#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;
class QStatusBar;
class QTabWidget;
class QTimer;
class Settings;

namespace Ui {
class TPrefDlg1;
}

// What the dialog reads from the running program and what it changes there.
struct PreferencesLink
{
    Settings *settings = nullptr;
    // SideWindowMaxWidth and SideWindowMaxHeight of the table's current layout.
    std::function<QSize()> sideWindowLimit;
    std::function<void(bool)> setPictureFileOk;
    // Display options or the automatic-play pause changed: the game follows them at once.
    std::function<void()> optionsChanged;
    // PrefsChanged: the main window refreshes the side picture and repaints when it next can.
    std::function<void()> prefsChanged;
};

// The preferences: four pages worked through in a cycle, each stored by OK, which then turns
// to the next page after a pause. Modeless; the close box only hides it.
class TPrefDlg1 : public QDialog
{
    Q_OBJECT

public:
    explicit TPrefDlg1(QWidget *parent = nullptr);
    ~TPrefDlg1() override;

    void attach(PreferencesLink link) { m_link = std::move(link); }

    QTabWidget *pageControl1() const;
    QCheckBox *checkBox1() const;
    QCheckBox *checkBox2() const;
    QCheckBox *checkBox3() const;
    QCheckBox *checkBox4() const;
    QCheckBox *checkBox5() const;
    QLineEdit *edit1() const;
    QLineEdit *edit2() const;
    QLineEdit *edit3() const;
    QLabel *label4() const;
    QLabel *label6() const;
    QLabel *label7() const;
    QSlider *trackBar1() const;
    QSlider *trackBar2() const;
    QPushButton *button1() const;
    QStatusBar *statusBar1() const;
    QString statusText() const;
    QTimer *timer1() const;

    // The interval the next OK gives to the timer, in milliseconds.
    int NextInterval = 500;
    // Whether the timer turns to the next page when it fires.
    bool AdvancePage = false;
    // The tile set was changed by its box since the last OK on the first page.
    bool LibraryChanged = false;

    void OnPrefAct();
    void OnBtn1Click();

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void OnPageChange(int page);
    void Timer1Timer();
    void CheckBox1Click(bool checked);
    void CheckBox2Click(bool checked);
    void CheckBox3Click(bool checked);
    void CheckBox4Click(bool checked);
    void CheckBox5Click(bool checked);
    void Edit1Enter();
    void Edit1Exit();
    void Edit2Enter();
    void Edit3Enter();
    void TabSheet3Enter();
    void TabSheet4Enter();
    void WriteDisplayOptions();
    void WriteSideWindowSize();
    void WriteTimeDelays();

    // Reads an edited size field into `stored`; false, with the field marked, when refused.
    bool readSize(QLineEdit *field, int limit, int &stored);
    void setStatus(const QString &text);
    void pictureFailed(const QString &text, const QString &status);
    void showBox(const QString &title, const QString &text, QMessageBox::Icon icon);
    void focusMoved(QWidget *old, QWidget *now);
    Settings &settings() const;

    Ui::TPrefDlg1 *ui;
    QLabel *m_status;
    QTimer *Timer1;
    PreferencesLink m_link;
    // Focus given back to a refused size field keeps the player's text in it.
    QLineEdit *m_keepText = nullptr;
    // The dialog's own message box took the activation: getting it back is no return.
    bool m_boxOpen = false;
    bool m_skipActivation = false;
};
