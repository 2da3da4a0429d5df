#pragma once

#include <QString>
#include <functional>

class QWidget;

// What the document settings dialog shows of a document and gives back when the user accepts
// it: the title and author, when and where the file was saved, and the stage size as typed.
struct qnSettingsForm {
    QString title;
    QString author;
    QString savedAt;  // "--" for a document never saved
    QString filePath; // "--" for a document never saved
    QString stageWidth;
    QString stageHeight;
    bool focusStageWidth = false; // the width field takes the focus when the dialog opens

    // Shows the dialog modally within the window, filled from the form, and answers whether its
    // OK button closed it; the form then holds what the user typed.
    using Runner = std::function<bool(QWidget* window, qnSettingsForm& form)>;
};
