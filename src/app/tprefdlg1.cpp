#include "tprefdlg1.h"

#include "ui_tprefdlg1.h"

TPrefDlg1::TPrefDlg1(QWidget *parent) : QDialog(parent), ui(new Ui::TPrefDlg1)
{
    ui->setupUi(this);
}

TPrefDlg1::~TPrefDlg1()
{
    delete ui;
}
