#pragma once

#include <QDialog>

namespace Ui {
class TResDlg1;
}

class TResDlg1 : public QDialog
{
    Q_OBJECT

public:
    explicit TResDlg1(QWidget *parent = nullptr);
    ~TResDlg1() override;

private:
    Ui::TResDlg1 *ui;
};
