/*
 * Builds the results dialog from its designer form and fills it for one finished game. present
 * writes the percentage, its headline and either a tip or a note on the check box, and the
 * accessors hand the form's widgets to the windows that wire them up.
 */
#include "tresdlg1.h"

#include "app/pictures.h"
#include "play/results.h"
#include "ui_tresdlg1.h"

TResDlg1::TResDlg1(QWidget *parent) : QDialog(parent), ui(new Ui::TResDlg1)
{
    ui->setupUi(this);
    // A fixed-size dialog with a title bar, system menu and close box only.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    ui->Image1->setPixmap(jadeleaf::pictures::resultsPicture());
    // The check box sits on the group box's top edge and must stay above it.
    ui->CheckBox1->raise();
}

TResDlg1::~TResDlg1()
{
    delete ui;
}

QLabel *TResDlg1::label1() const
{
    return ui->Label1;
}

QLabel *TResDlg1::label2() const
{
    return ui->Label2;
}

QPlainTextEdit *TResDlg1::memo1() const
{
    return ui->Memo1;
}

QCheckBox *TResDlg1::checkBox1() const
{
    return ui->CheckBox1;
}

QPushButton *TResDlg1::button1() const
{
    return ui->Button1;
}

void TResDlg1::present(int percent, bool showMessages, int tipIndex)
{
    using namespace jadeleaf;
    ui->CheckBox1->setChecked(showMessages);
    // %3d pads to three places, so 7 shows as "  7 Percent" and the label keeps its width from 0
    // to 100.
    ui->Label1->setText(QString::asprintf("%3d Percent", percent));
    ui->Label2->setText(QString::fromLatin1(Headline(percent)));
    // TipTable is read in rows of ten, one row per result band: a band of 2 and tipIndex 3 show
    // entry 23.
    ui->Memo1->setPlainText(
        showMessages ? QString::fromLatin1(TipTable[10 * ResultBand(percent) + tipIndex])
                     : QStringLiteral("Information: Checkbox enables / disables message display."));
    ui->Button1->setFocus();
}
