#include "taboutbox.h"

#include "ui_taboutbox.h"

TAboutBox::TAboutBox(QWidget *parent) : QDialog(parent), ui(new Ui::TAboutBox)
{
    ui->setupUi(this);
}

TAboutBox::~TAboutBox()
{
    delete ui;
}
