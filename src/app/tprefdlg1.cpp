#include "tprefdlg1.h"

#include "ui_tprefdlg1.h"

#include <QApplication>
#include <QProxyStyle>
#include <QTabBar>
#include <QTimer>

namespace {

// Tabs with a narrower margin around their captions, so that all four pages fit the width.
class CompactTabStyle : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;

    int pixelMetric(PixelMetric metric, const QStyleOption *option,
                    const QWidget *widget) const override
    {
        if (metric == PM_TabBarTabHSpace)
            return 12;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

} // namespace

TPrefDlg1::TPrefDlg1(QWidget *parent)
    : QDialog(parent), ui(new Ui::TPrefDlg1), Timer1(new QTimer(this))
{
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    // A child of the dialog, made after the tab bar, so that it outlives the tab bar.
    auto *tabStyle = new CompactTabStyle(QApplication::style()->name());
    tabStyle->setParent(this);
    ui->PageControl1->tabBar()->setStyle(tabStyle);

    // Started by OK only, to turn to the next page after a pause.
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setSingleShot(true);
    Timer1->stop();
}

TPrefDlg1::~TPrefDlg1()
{
    delete ui;
}

QTabWidget *TPrefDlg1::pageControl1() const
{
    return ui->PageControl1;
}

QCheckBox *TPrefDlg1::checkBox1() const
{
    return ui->CheckBox1;
}

QCheckBox *TPrefDlg1::checkBox2() const
{
    return ui->CheckBox2;
}

QCheckBox *TPrefDlg1::checkBox3() const
{
    return ui->CheckBox3;
}

QCheckBox *TPrefDlg1::checkBox4() const
{
    return ui->CheckBox4;
}

QCheckBox *TPrefDlg1::checkBox5() const
{
    return ui->CheckBox5;
}

QLineEdit *TPrefDlg1::edit1() const
{
    return ui->Edit1;
}

QLineEdit *TPrefDlg1::edit2() const
{
    return ui->Edit2;
}

QLineEdit *TPrefDlg1::edit3() const
{
    return ui->Edit3;
}

QLabel *TPrefDlg1::label4() const
{
    return ui->Label4;
}

QLabel *TPrefDlg1::label6() const
{
    return ui->Label6;
}

QLabel *TPrefDlg1::label7() const
{
    return ui->Label7;
}

QSlider *TPrefDlg1::trackBar1() const
{
    return ui->TrackBar1;
}

QSlider *TPrefDlg1::trackBar2() const
{
    return ui->TrackBar2;
}

QPushButton *TPrefDlg1::button1() const
{
    return ui->Button1;
}

QStatusBar *TPrefDlg1::statusBar1() const
{
    return ui->StatusBar1;
}

QTimer *TPrefDlg1::timer1() const
{
    return Timer1;
}
