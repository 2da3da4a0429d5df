#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <functional>

// Answers the next modal dialog from the event loop: waits until one is up and hands it to the
// answer. Should the answer go astray, the dialog is closed a few seconds later, so that a test
// never waits for a person.
inline void AnswerNextModal(std::function<void(QWidget&)> answer) {
    auto* poll = new QTimer; // deletes itself once it has answered
    auto started = std::make_shared<int>(0);
    QObject::connect(poll, &QTimer::timeout, [poll, started, answer] {
        if (QWidget* modal = QApplication::activeModalWidget(); modal && modal->isVisible()) {
            poll->stop();
            QTimer::singleShot(8000, modal, [modal] { modal->close(); });
            answer(*modal);
            poll->deleteLater();
            return;
        }
        if (++*started > 3000) {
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

// While it lives, answers every message box that comes up: with the button of that caption, else
// (no caption, or no button of it) by accepting. Keeps the texts in the order they came, in
// texts alone and in fullTexts with the informative text after "|"; seen, when set, runs before
// each answer.
struct MessageBoxAnswerer {
    explicit MessageBoxAnswerer(QString caption = {}) : button(std::move(caption)) {
        QObject::connect(&poll, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            texts << box->text();
            fullTexts << MessageBoxText(*box);
            if (seen)
                seen();
            for (QAbstractButton* b : box->buttons())
                if (!button.isEmpty() && b->text() == button) {
                    b->click();
                    return;
                }
            box->accept();
        });
        poll.start(5);
    }
    QString button;
    QStringList texts;
    QStringList fullTexts;
    std::function<void()> seen;
    QTimer poll;
};
