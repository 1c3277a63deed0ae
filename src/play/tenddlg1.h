/*
 * Declares TEndDlg1, a dialog whose widgets all come from its generated form class Ui::TEndDlg1.
 */
#pragma once

#include <QDialog>

namespace Ui {
class TEndDlg1;
}

class TEndDlg1 : public QDialog
{
    Q_OBJECT

public:
    explicit TEndDlg1(QWidget *parent = nullptr);
    ~TEndDlg1() override;

private:
    Ui::TEndDlg1 *ui;
};
