#pragma once

#include <QDialog>

class QPlainTextEdit;
class QPushButton;

namespace Ui {
class TInfoForm;
}

class TInfoForm : public QDialog
{
    Q_OBJECT

public:
    explicit TInfoForm(QWidget *parent = nullptr);
    ~TInfoForm() override;

    QPlainTextEdit *memo1() const;
    QPushButton *bitBtn1() const;

private:
    Ui::TInfoForm *ui;
};
