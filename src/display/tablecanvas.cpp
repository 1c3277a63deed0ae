#include "tablecanvas.h"

#include "display/look.h"

#include <QPaintEvent>
#include <QPainter>

TableCanvas::TableCanvas(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TableCanvas::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.drawImage(event->rect(), m_canvas, event->rect());
}

void TableCanvas::resizeEvent(QResizeEvent *event)
{
    // A grown canvas shows table green until the window repaints the new part.
    QImage grown(size(), QImage::Format_RGB32);
    grown.fill(jadeleaf::TableColour);
    QPainter painter(&grown);
    painter.drawImage(0, 0, m_canvas);
    painter.end();
    m_canvas = grown;
    QWidget::resizeEvent(event);
}
