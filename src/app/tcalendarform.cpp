#include "tcalendarform.h"

#include "ui_tcalendarform.h"

#include <QDate>
#include <QPainter>
#include <QPainterPath>
#include <QSpinBox>
#include <QStyle>
#include <QToolButton>

namespace {

// A white arrow head for the navy title bar, where the style's arrows hardly show.
QIcon arrowIcon(Qt::ArrowType direction)
{
    constexpr int Size = 16;
    QPixmap pixmap(Size, Size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath head;
    const qreal tip = direction == Qt::LeftArrow ? 4.5 : 11.5;
    const qreal back = direction == Qt::LeftArrow ? 10.5 : 5.5;
    head.moveTo(tip, 8);
    head.lineTo(back, 2.5);
    head.lineTo(back, 13.5);
    head.closeSubpath();
    painter.fillPath(head, Qt::white);
    return QIcon(pixmap);
}

} // namespace

TCalendarForm::TCalendarForm(QWidget *parent) : QDialog(parent), ui(new Ui::TCalendarForm)
{
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    ui->BitBtn1->setIcon(style()->standardIcon(QStyle::SP_DialogApplyButton));
    styleNavigationBar();
    FormCreate();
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

void TCalendarForm::FormCreate()
{
    // A first place only; the Help menu puts the window beside the table before showing it.
    move(130, 200);
    // Set once: after midnight the calendar still marks the day the program was started.
    ui->MonthCalendar1->setSelectedDate(QDate::currentDate());
}

void TCalendarForm::FormActivate()
{
    ui->BitBtn1->setFocus();
}

bool TCalendarForm::event(QEvent *event)
{
    const bool handled = QDialog::event(event);
    if (event->type() == QEvent::WindowActivate)
        FormActivate();
    return handled;
}

// The calendar's own buttons keep their names across Qt versions (style sheets rely on them).
void TCalendarForm::styleNavigationBar()
{
    const std::pair<const char *, Qt::ArrowType> arrows[] = {
        {"qt_calendar_prevmonth", Qt::LeftArrow},
        {"qt_calendar_nextmonth", Qt::RightArrow},
    };
    for (const auto &[name, direction] : arrows) {
        if (auto *button = ui->MonthCalendar1->findChild<QToolButton *>(QLatin1String(name)))
            button->setIcon(arrowIcon(direction));
    }
    // The year is typed or turned with the wheel and the arrow keys; spin arrows would need
    // room the small title bar does not have.
    if (auto *year =
            ui->MonthCalendar1->findChild<QSpinBox *>(QStringLiteral("qt_calendar_yearedit")))
        year->setButtonSymbols(QAbstractSpinBox::NoButtons);
}
