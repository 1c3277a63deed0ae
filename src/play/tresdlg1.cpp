/*
 * Sets up TResDlg1's generated form and shows the results picture. The accessors give callers the
 * dialog's labels, text box, check box and button to fill in, and those widgets stay part of the
 * dialog.
 */
#include "tresdlg1.h"

#include "app/pictures.h"
#include "ui_tresdlg1.h"

TResDlg1::TResDlg1(QWidget *parent) : QDialog(parent), ui(new Ui::TResDlg1)
{
    ui->setupUi(this);
    // A dialog with the Windows fixed-size hint, a title bar, a system menu and a close button.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    ui->Image1->setPixmap(jadeleaf::pictures::resultsPicture());
    // The check box sits on the group box's top edge and must stay above it.
    ui->CheckBox1->raise();

    PreviousTipIndex = 10;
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
