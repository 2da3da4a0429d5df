#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QStringList>
#include <QTimer>

// While it lives, answers every message box that comes up and keeps its text, so that a test
// of a failure that shows alerts never waits for a person.
class AlertRecorder {
public:
    AlertRecorder() {
        QObject::connect(&_poll, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            texts << box->text();
            box->accept();
        });
        _poll.start(5);
    }

    QStringList texts;

private:
    QTimer _poll;
};
