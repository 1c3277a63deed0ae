#include "tresdlg1.h"

#include "ui_tresdlg1.h"

TResDlg1::TResDlg1(QWidget *parent) : QDialog(parent), ui(new Ui::TResDlg1)
{
    ui->setupUi(this);
}

TResDlg1::~TResDlg1()
{
    delete ui;
}
