#include "tinfoform.h"

#include "app/pictures.h"
#include "ui_tinfoform.h"

#include <QStyle>

TInfoForm::TInfoForm(QWidget *parent) : QDialog(parent), ui(new Ui::TInfoForm)
{
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    ui->Image1->setPixmap(jadeleaf::pictures::quickInfoTitle());
    ui->BitBtn1->setIcon(style()->standardIcon(QStyle::SP_DialogApplyButton));
    ui->Memo1->setReadOnly(true);
}

TInfoForm::~TInfoForm()
{
    delete ui;
}

QPlainTextEdit *TInfoForm::memo1() const
{
    return ui->Memo1;
}

QPushButton *TInfoForm::bitBtn1() const
{
    return ui->BitBtn1;
}
