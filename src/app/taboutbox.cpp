#include "taboutbox.h"

#include "app/pictures.h"
#include "ui_taboutbox.h"

#include <QStyle>
#include <QTextCharFormat>
#include <QTimer>

QString TAboutBox::webAddress()
{
    return QStringLiteral("https://www.orvanel.example.org");
}

TAboutBox::TAboutBox(QWidget *parent)
    : QDialog(parent), ui(new Ui::TAboutBox), Timer1(new QTimer(this))
{
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    ui->ProgramIcon->setPixmap(jadeleaf::pictures::aboutPicture());
    ui->BitBtn1->setIcon(style()->standardIcon(QStyle::SP_DialogApplyButton));
    showAddress();

    // The timer only ever runs for the two seconds of the copy confirmation.
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(2000);
    Timer1->stop();
    ui->Memo1->setReadOnly(true);
}

TAboutBox::~TAboutBox()
{
    delete ui;
}

QTextEdit *TAboutBox::richEdit1() const
{
    return ui->RichEdit1;
}

QPushButton *TAboutBox::button1() const
{
    return ui->Button1;
}

QPlainTextEdit *TAboutBox::memo1() const
{
    return ui->Memo1;
}

QPushButton *TAboutBox::bitBtn1() const
{
    return ui->BitBtn1;
}

QTimer *TAboutBox::timer1() const
{
    return Timer1;
}

void TAboutBox::showAddress()
{
    QTextEdit *line = ui->RichEdit1;
    line->clear();
    line->setAlignment(Qt::AlignCenter);
    QTextCharFormat link;
    link.setFontFamilies({QStringLiteral("Arial")});
    link.setForeground(QColor(0, 0, 255));
    link.setFontUnderline(true);
    line->setCurrentCharFormat(link);
    line->insertPlainText(webAddress());
}
