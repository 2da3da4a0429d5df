#include "sprites/SpriteMessages.h"

#include <QMessageBox>

namespace SpriteMessages {

namespace {
Presenter& CurrentPresenter() {
    static Presenter presenter;
    return presenter;
}
} // namespace

void Show(const QString& text) {
    if (const Presenter& presenter = CurrentPresenter()) {
        presenter(text);
        return;
    }
    QMessageBox::information(nullptr, QString(), text);
}

Presenter SetPresenter(Presenter presenter) {
    Presenter previous = std::move(CurrentPresenter());
    CurrentPresenter() = std::move(presenter);
    return previous;
}

} // namespace SpriteMessages
