#pragma once

#include <QImage>
#include <QWidget>

// The table's own canvas: the window draws into it and a repaint only copies it to the
// screen, so that whatever is not drawn again keeps its pixels.
class TableCanvas : public QWidget
{
    Q_OBJECT

public:
    explicit TableCanvas(QWidget *parent = nullptr);

    QImage &canvas() { return m_canvas; }
    const QImage &canvas() const { return m_canvas; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QImage m_canvas;
};
