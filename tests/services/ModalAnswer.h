#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <functional>

// Answers the next modal dialog from the event loop: waits until one is up, hands it to the
// answer and gives up after a few seconds, so that a test never waits for a person.
inline void AnswerNextModal(std::function<void(QWidget&)> answer) {
    auto* poll = new QTimer; // deletes itself once it has answered
    auto started = std::make_shared<int>(0);
    QObject::connect(poll, &QTimer::timeout, [poll, started, answer] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            poll->stop();
            answer(*modal);
            poll->deleteLater();
            return;
        }
        if (++*started > 500) {
            poll->stop();
            poll->deleteLater();
        }
    });
    poll->start(10);
}

// The text a message box shows, main text and informative text joined by "|".
inline QString MessageBoxText(QWidget& modal) {
    auto* box = qobject_cast<QMessageBox*>(&modal);
    return box ? box->text() + QStringLiteral("|") + box->informativeText() : QString();
}
