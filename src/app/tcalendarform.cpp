#include "tcalendarform.h"

#include "ui_tcalendarform.h"

#include <QDate>
#include <QStyle>

TCalendarForm::TCalendarForm(QWidget *parent) : QDialog(parent), ui(new Ui::TCalendarForm)
{
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    ui->BitBtn1->setIcon(style()->standardIcon(QStyle::SP_DialogApplyButton));

    // A first place only; the Help menu puts the window beside the table before showing it.
    move(130, 200);
    // Set once: after midnight the calendar still marks the day the program was started.
    ui->MonthCalendar1->setSelectedDate(QDate::currentDate());
}

TCalendarForm::~TCalendarForm()
{
    delete ui;
}

QCalendarWidget *TCalendarForm::monthCalendar1() const
{
    return ui->MonthCalendar1;
}

QPushButton *TCalendarForm::bitBtn1() const
{
    return ui->BitBtn1;
}
