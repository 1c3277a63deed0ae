/*
 * Builds TEndDlg1's widgets from its generated form and deletes that form on destruction.
 */
#include "tenddlg1.h"

#include "ui_tenddlg1.h"

TEndDlg1::TEndDlg1(QWidget *parent) : QDialog(parent), ui(new Ui::TEndDlg1)
{
    ui->setupUi(this);
}

TEndDlg1::~TEndDlg1()
{
    delete ui;
}
