/*
 * Declares the read-only information dialog: accessors expose its text area and button, and each
 * activation restores read-only mode and focus.
 */
#pragma once

#include <QDialog>

class QPushButton;
class QTextEdit;

namespace Ui {
class TInfoForm;
}

class TInfoForm : public QDialog
{
    Q_OBJECT

public:
    explicit TInfoForm(QWidget *parent = nullptr);
    ~TInfoForm() override;

    QTextEdit *memo1() const;
    QPushButton *bitBtn1() const;

protected:
    bool event(QEvent *event) override;

private:
    void FormCreate();
    void FormActivate();
    void writeText();

    Ui::TInfoForm *ui;
};
