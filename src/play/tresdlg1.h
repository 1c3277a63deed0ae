#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace Ui {
class TResDlg1;
}

class TResDlg1 : public QDialog
{
    Q_OBJECT

public:
    explicit TResDlg1(QWidget *parent = nullptr);
    ~TResDlg1() override;

    QLabel *label1() const;
    QLabel *label2() const;
    QPlainTextEdit *memo1() const;
    QCheckBox *checkBox1() const;
    QPushButton *button1() const;

    // The tip index 0..9 shown last time, or 10 before the first results of the run.
    int PreviousTipIndex;

private:
    Ui::TResDlg1 *ui;
};
