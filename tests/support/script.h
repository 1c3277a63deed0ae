#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTest>
#include <QTimer>
#include <functional>
#include <vector>

// Steps that act on the program from inside its own event loops (a running game loop blocks
// the test until the game is over). Each step waits for its condition, then acts.
class Script
{
public:
    using Condition = std::function<bool()>;
    using Action = std::function<void()>;

    Script()
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] { tick(); });
    }

    Script &when(Condition ready, Action act, QString what = {})
    {
        m_steps.push_back({std::move(ready), std::move(act), std::move(what)});
        return *this;
    }
    Script &then(Action act, QString what = {})
    {
        return when([] { return true; }, std::move(act), std::move(what));
    }

    // What to do when a step does not come in time: end the game, so the test ends too.
    Script &onStuck(Action bailOut)
    {
        m_bailOut = std::move(bailOut);
        return *this;
    }

    void start(int pollMilliseconds = 5)
    {
        m_clock.start();
        m_timer.start(pollMilliseconds);
    }
    bool finished() const { return m_next == m_steps.size(); }
    // The step that did not come in time, if any.
    QString stuckAt() const { return m_stuck; }

private:
    struct Step
    {
        Condition ready;
        Action act;
        QString what;
    };

    void tick()
    {
        if (finished() || !m_stuck.isEmpty())
            return;
        const Step &step = m_steps[m_next];
        // A failed check ends the game at once rather than waiting for the next step in vain.
        const bool failed = QTest::currentTestFailed();
        if (failed || !step.ready()) {
            if (failed || m_clock.elapsed() > 20000) {
                m_stuck = step.what.isEmpty() ? QString::number(m_next) : step.what;
                m_timer.stop();
                if (m_bailOut)
                    m_bailOut();
            }
            return;
        }
        // Counted before acting: an action that runs a game goes on ticking from inside it.
        ++m_next;
        m_clock.restart();
        step.act();
        if (QTest::currentTestFailed()) {
            m_stuck = step.what.isEmpty() ? QStringLiteral("a failed check") : step.what;
            m_timer.stop();
            if (m_bailOut)
                m_bailOut();
        } else if (finished()) {
            m_timer.stop();
        }
    }

    std::vector<Step> m_steps;
    std::size_t m_next = 0;
    Action m_bailOut;
    QTimer m_timer;
    QElapsedTimer m_clock;
    QString m_stuck;
};
