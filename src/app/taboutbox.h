#pragma once

#include <QDialog>

class QPlainTextEdit;
class QPushButton;
class QTextEdit;
class QTimer;

namespace Ui {
class TAboutBox;
}

class TAboutBox : public QDialog
{
    Q_OBJECT

public:
    // The maker's web address, shown on the address line and copied to the clipboard.
    static QString webAddress();

    explicit TAboutBox(QWidget *parent = nullptr);
    ~TAboutBox() override;

    QTextEdit *richEdit1() const;
    QPushButton *button1() const;
    QPlainTextEdit *memo1() const;
    QPushButton *bitBtn1() const;
    QTimer *timer1() const;
    bool confirmationShown() const { return m_confirmationShown; }

private:
    void showAddress();

    Ui::TAboutBox *ui;
    QTimer *Timer1;
    // The address line shows the copy confirmation instead of the address.
    bool m_confirmationShown = false;
};
