#pragma once

#include <QString>
#include <functional>

// The modal message by which the sprite scene reports a caller's mistake. Tests replace the
// presenter so that no dialog waits for a person.
namespace SpriteMessages {

using Presenter = std::function<void(const QString& text)>;

void Show(const QString& text);
// Installs a presenter; an empty one restores the modal message box. Answers the previous one.
Presenter SetPresenter(Presenter presenter);

} // namespace SpriteMessages
