#include "tenddlg1.h"

#include "app/pictures.h"
#include "ui_tenddlg1.h"

#include <QStyle>

namespace {

// A 4-pixel border and a 30-pixel caption, until the window manager has framed the window.
constexpr QSize AssumedFrame(8, 34);

} // namespace

TEndDlg1::TEndDlg1(QWidget *parent) : QDialog(parent), ui(new Ui::TEndDlg1)
{
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    ui->BitBtn1->setIcon(style()->standardIcon(QStyle::SP_DialogApplyButton));
    ui->Image1->setPixmap(jadeleaf::pictures::endDialogPicture());
    fitOuterSize(AssumedFrame);
}

TEndDlg1::~TEndDlg1()
{
    delete ui;
}

QLabel *TEndDlg1::label1() const
{
    return ui->Label1;
}

QLabel *TEndDlg1::staticText1() const
{
    return ui->StaticText1;
}

QPushButton *TEndDlg1::bitBtn1() const
{
    return ui->BitBtn1;
}

bool TEndDlg1::event(QEvent *event)
{
    // Only a window on screen knows its real frame.
    if (event->type() == QEvent::WindowActivate) {
        const QSize frame = frameGeometry().size() - size();
        if (frame.width() > 0 || frame.height() > 0)
            fitOuterSize(frame);
    }
    return QDialog::event(event);
}

void TEndDlg1::fitOuterSize(QSize frame)
{
    // Never so small that the picture is cut off.
    const QRect content = childrenRect();
    const QSize client = (QSize(OuterWidth, OuterHeight) - frame)
                             .expandedTo(QSize(content.right() + 1, content.bottom() + 1));
    setFixedSize(client);
}
