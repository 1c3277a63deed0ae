#pragma once

#include <QDialog>

namespace Ui {
class TCalendarForm;
}

class TCalendarForm : public QDialog
{
    Q_OBJECT

public:
    explicit TCalendarForm(QWidget *parent = nullptr);
    ~TCalendarForm() override;

private:
    Ui::TCalendarForm *ui;
};
