#pragma once

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

// Runs a real event loop, which waits for events and so lets the program's idle handling run,
// until `done` holds or `milliseconds` have passed. Returns whether `done` held.
template <typename Condition> bool runEventLoopUntil(Condition done, int milliseconds = 10000)
{
    QEventLoop loop;
    QElapsedTimer clock;
    clock.start();
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done() || clock.elapsed() > milliseconds)
            loop.quit();
    });
    poll.start(5);
    loop.exec();
    return done();
}
