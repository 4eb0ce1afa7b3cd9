// Waiting in a test for what another thread or a timer brings: the caller's events run until
// `done` holds, for a few seconds at most, so that a busy machine is waited for and a fault
// still ends the test.
#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

#include <functional>

inline bool attendreQue(const std::function<bool()> &done, int milliseconds = 10000)
{
    const QDeadlineTimer deadline(milliseconds);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

// Until `done` holds, running no event, for a few seconds at most: a timer's tick falls due while
// the events that must come before it wait their turn.
inline bool attendreSansEvenements(const std::function<bool()> &done, int milliseconds = 10000)
{
    const QDeadlineTimer deadline(milliseconds);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QThread::yieldCurrentThread();
    }
    return true;
}
