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

    // The percentage, its headline, and the tip of the row chosen or, with the tips switched
    // off, what the check box does.
    void present(int percent, bool showMessages, int tipIndex);

private:
    Ui::TResDlg1 *ui;
};
