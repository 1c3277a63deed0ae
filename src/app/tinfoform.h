#pragma once

#include <QDialog>

namespace Ui {
class TInfoForm;
}

class TInfoForm : public QDialog
{
    Q_OBJECT

public:
    explicit TInfoForm(QWidget *parent = nullptr);
    ~TInfoForm() override;

private:
    Ui::TInfoForm *ui;
};
