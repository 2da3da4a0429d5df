/*
 * Restarts a Qt timer whenever the period or mode changes and passes its timeouts to Event_Action,
 * with exceptions kept out of Qt.
 */
#include "framework/Timer.h"

#include "framework/UnhandledException.h"

#include <QTimer>

namespace framework {

Timer::Timer() : _timer(std::make_unique<QTimer>()) {
    _timer->setTimerType(Qt::PreciseTimer);
    QObject::connect(_timer.get(), &QTimer::timeout, [this] { Fire(); });
}

Timer::~Timer() = default;

void Timer::SetPeriod(int milliseconds) {
    _period = std::max(0, milliseconds);
    Restart();
}

void Timer::SetMode(int mode) {
    _mode = mode;
    Restart();
}

void Timer::Reset() {
    Restart();
}

void Timer::Restart() {
    _timer->stop();
    if (_mode != ModeSingle && _mode != ModeMultiple)
        return;
    _timer->setSingleShot(_mode == ModeSingle);
    _timer->start(_period);
}

void Timer::Fire() {
    // Switched off before the event runs, so that Event_Action can set ModeSingle again and arm
    // another shot without losing it.
    if (_mode == ModeSingle)
        _mode = ModeOff;
    CatchAtEventBoundary([this] { Event_Action(); });
}

} // namespace framework
