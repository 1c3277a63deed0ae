#include "tinfoform.h"

#include "ui_tinfoform.h"

TInfoForm::TInfoForm(QWidget *parent) : QDialog(parent), ui(new Ui::TInfoForm)
{
    ui->setupUi(this);
}

TInfoForm::~TInfoForm()
{
    delete ui;
}
