#pragma once

#include <QDialog>
#include <QPoint>
#include <functional>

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
    static QString copiedText() { return QStringLiteral("URL copied to Clipboard"); }
    // How long the address line shows the confirmation, in milliseconds.
    static constexpr int ConfirmationTime = 2000;
    // Where the box stands relative to the main window's client origin once it is active.
    static constexpr QPoint ActivePlace{32, 29};

    explicit TAboutBox(QWidget *parent = nullptr);
    ~TAboutBox() override;

    // The main window's client origin in screen coordinates, asked on every activation.
    void setClientOrigin(std::function<QPoint()> origin) { m_clientOrigin = std::move(origin); }

    QTextEdit *richEdit1() const;
    QPushButton *button1() const;
    QPlainTextEdit *memo1() const;
    QPushButton *bitBtn1() const;
    QTimer *timer1() const;
    bool confirmationShown() const { return m_confirmationShown; }

public slots:
    void Button1Click();
    void Timer1Timer();

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FormCreate();
    void FormActivate();
    void writeAddressLine(const QString &text, const QColor &colour, bool underlined);

    Ui::TAboutBox *ui;
    QTimer *Timer1;
    std::function<QPoint()> m_clientOrigin;
    // The address line shows the copy confirmation instead of the address.
    bool m_confirmationShown = false;
};
