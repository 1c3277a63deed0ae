/*
 * Declares the calendar dialog: a month calendar with restyled title-bar arrows and one button
 * that takes focus on each activation.
 */
#pragma once

#include <QDialog>

class QCalendarWidget;
class QPushButton;

namespace Ui {
class TCalendarForm;
}

class TCalendarForm : public QDialog
{
    Q_OBJECT

public:
    explicit TCalendarForm(QWidget *parent = nullptr);
    ~TCalendarForm() override;

    QCalendarWidget *monthCalendar1() const;
    QPushButton *bitBtn1() const;

protected:
    bool event(QEvent *event) override;

private:
    void FormCreate();
    void FormActivate();
    void styleNavigationBar();

    Ui::TCalendarForm *ui;
};
