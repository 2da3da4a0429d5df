#pragma once

#include "canvas/qnMainCanvas.h"

#include <QString>
#include <QWidget>
#include <memory>
#include <vector>

// A canvas in a plain host window of the document window's design size, set up as a new
// document window sets up its canvas, for the document tests.
struct DocumentCanvas {
    // The progress commands the canvas received, with their values as text.
    struct RecordingCanvas : qnMainCanvas {
        using qnMainCanvas::qnMainCanvas;
        std::vector<QString> progress;
        void DoProgress(const QString& command, const framework::Variant& arg1 = {},
                        const framework::Variant& arg2 = {}) override {
            progress.push_back(command + QStringLiteral(" ") + arg1.StringValue() + QStringLiteral(" ") +
                               arg2.StringValue());
            qnMainCanvas::DoProgress(command, arg1, arg2);
        }
    };

    DocumentCanvas() : canvas(new RecordingCanvas(&window)) {
        window.resize(916, 616);
        canvas->setGeometry(0, 0, 900, 600);
        canvas->InitCanvas();
        canvas->Init();
    }
    ~DocumentCanvas() { canvas->Destroy(); }
    DocumentCanvas(const DocumentCanvas&) = delete;
    DocumentCanvas& operator=(const DocumentCanvas&) = delete;

    QWidget window;
    RecordingCanvas* canvas; // owned by window
};
