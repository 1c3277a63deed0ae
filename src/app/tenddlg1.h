/*
 * Declares the end dialog, whose fixed client size is the outer size OuterWidth by OuterHeight
 * minus the window frame: first an assumed frame, then the real one on activation.
 */
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace Ui {
class TEndDlg1;
}

class TEndDlg1 : public QDialog
{
    Q_OBJECT

public:
    // The dialog is measured by its outer frame, caption included.
    static constexpr int OuterWidth = 270;
    static constexpr int OuterHeight = 188;

    explicit TEndDlg1(QWidget *parent = nullptr);
    ~TEndDlg1() override;

    QLabel *label1() const;
    QLabel *staticText1() const;
    QPushButton *bitBtn1() const;

protected:
    bool event(QEvent *event) override;

private:
    void fitOuterSize(QSize frame);

    Ui::TEndDlg1 *ui;
};
