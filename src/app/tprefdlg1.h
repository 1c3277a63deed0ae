#pragma once

#include <QDialog>

namespace Ui {
class TPrefDlg1;
}

class TPrefDlg1 : public QDialog
{
    Q_OBJECT

public:
    explicit TPrefDlg1(QWidget *parent = nullptr);
    ~TPrefDlg1() override;

private:
    Ui::TPrefDlg1 *ui;
};
