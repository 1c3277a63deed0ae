#pragma once

#include <QCursor>
#include <QGuiApplication>

// The screen cursor: the hourglass while a deal is prepared, the arrow otherwise.
inline void hourglassCursor()
{
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

inline void arrowCursor()
{
    while (QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
}
