/*
 * Hands each text to the installed presenter, or to the modal message box while that presenter is
 * empty. Show and SetPresenter share one presenter, created empty on first use.
 */
#include "sprites/SpriteMessages.h"

#include "framework/MessageDialog.h"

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
    framework::MsgBox(text);
}

Presenter SetPresenter(Presenter presenter) {
    Presenter previous = std::move(CurrentPresenter());
    CurrentPresenter() = std::move(presenter);
    return previous;
}

} // namespace SpriteMessages
