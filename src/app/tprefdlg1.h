#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;
class QStatusBar;
class QTabWidget;
class QTimer;

namespace Ui {
class TPrefDlg1;
}

class TPrefDlg1 : public QDialog
{
    Q_OBJECT

public:
    explicit TPrefDlg1(QWidget *parent = nullptr);
    ~TPrefDlg1() override;

    QTabWidget *pageControl1() const;
    QCheckBox *checkBox1() const;
    QCheckBox *checkBox2() const;
    QCheckBox *checkBox3() const;
    QCheckBox *checkBox4() const;
    QCheckBox *checkBox5() const;
    QLineEdit *edit1() const;
    QLineEdit *edit2() const;
    QLineEdit *edit3() const;
    QLabel *label4() const;
    QLabel *label6() const;
    QLabel *label7() const;
    QSlider *trackBar1() const;
    QSlider *trackBar2() const;
    QPushButton *button1() const;
    QStatusBar *statusBar1() const;
    QTimer *timer1() const;

private:
    Ui::TPrefDlg1 *ui;
    QTimer *Timer1;
};
