#pragma once

#include "canvas/qnMainCanvas.h"
#include "edit/qnMainCanvasOperator.h"
#include "framework/XmlDocument.h"
#include "model/ModelTestSupport.h"

#include <QString>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace edittest {

// A map canvas whose editor, stage and view commands only record that they were called.
class RecordingCanvas : public qnMainCanvas {
public:
    struct Edit {
        QString mode;
        qnNodePtr tessel;
        HwUndoCommandPtr command;
    };
    void DoEdit(const QString& mode, const qnNodePtr& tessel, const framework::Variant& command,
                const framework::Variant& option) override {
        (void)option;
        edits.push_back({mode, tessel, command.ObjectAs<HwUndoCommand>()});
    }
    void DoStage(const QString& command, const framework::Variant&, const framework::Variant&) override {
        stageCalls.push_back(command);
    }
    void DoScroll(const QString& command, const framework::Variant&, const framework::Variant&) override {
        scrollCalls.push_back(command);
    }
    void DoEvent(const QString& command, const framework::Variant&, const framework::Variant&) override {
        events.push_back(command);
    }

    // The editor's finish as the canvas runs it: the strings into the tessel, then the command
    // once more, outside the stacks.
    void FinishEdit(const QString& title, const QString& note) {
        const Edit edit = edits.back();
        edit.tessel->text = title;
        edit.tessel->note = note;
        edit.tessel->Update(0);
        if (edit.command) {
            edit.command->Value(QStringLiteral("isInputFinished"), true);
            Operator()->Execute(QStringLiteral("Redo"), edit.command);
        }
        DoSelect(QStringLiteral("Update"));
    }

    std::vector<Edit> edits;
    std::vector<QString> stageCalls;
    std::vector<QString> scrollCalls;
    std::vector<QString> events;
};

// A small document on a recording canvas:
//   A (top, at 200, 150) with the radial children A1, A2, A3;
//   B (top, at 600, 150, level with A) with the child B1, whose tree branch holds B1a, B1b, B1c.
class EditTest : public ::testing::Test {
protected:
    void SetUp() override {
        modeltest::UsePlainDefaultStyles();
        canvas = std::make_unique<RecordingCanvas>();
        canvas->resize(900, 600);
        canvas->InitCanvas();
        canvas->Init();
        canvas->Stop();
        root = canvas->RootNode();
        op = canvas->Operator();

        using modeltest::AddAt;
        A = Named(AddAt(root, 200, 150), "A");
        A1 = Named(AddAt(A, 0, -80), "A1");
        A2 = Named(AddAt(A, 140, 0), "A2");
        A3 = Named(AddAt(A, 0, 80), "A3");
        B = Named(AddAt(root, 600, 150), "B");
        B1 = Named(AddAt(B, 140, 40), "B1");
        B1a = Named(AddAt(B1, 130, -30), "B1a");
        B1b = Named(AddAt(B1, 130, 0), "B1b");
        B1c = Named(AddAt(B1, 130, 30), "B1c");
        // Settings written as the program writes them, each followed by its tessel's update.
        A1->note = QStringLiteral("a note");
        A1->Update(0);
        A2->Elements->SetaProp(QStringLiteral("check"), QStringLiteral("1"));
        A2->Update(0);
        B1->boxWd = 120;
        B1->Update(0);
        Frame();
    }
    void TearDown() override {
        canvas->Destroy();
        App::Instance().ResetStyleTables();
    }

    static qnNodePtr Named(const qnNodePtr& t, const char* text) {
        t->text = QString::fromLatin1(text);
        t->Update(0);
        return t;
    }

    // What the next frame does first: the scene brought up to date.
    void Frame() { canvas->root->Update(0); }

    void Select(const std::vector<qnNodePtr>& tessels) {
        canvas->DoSelect(QStringLiteral("RemoveAll"));
        for (const auto& t : tessels)
            canvas->DoSelect(QStringLiteral("Add"), t);
        canvas->DoSelect(QStringLiteral("Update"));
    }

    // The whole document as text, one element a line: the stage and every tessel's XML.
    std::string DocumentXml() {
        Frame();
        const auto document = framework::XmlDocument::Create();
        const auto body = document->AppendChild(document->CreateElement(QStringLiteral("body")));
        body->SetAttribute(QStringLiteral("stageImg"), canvas->StageImg());
        body->SetAttribute(QStringLiteral("stageMode"), QString::number(canvas->StageMode()));
        body->SetAttribute(QStringLiteral("stageArea"), canvas->StageArea()->ToString());
        for (const auto& top : root->Children())
            top->XmlGet(body);
        return document->ToString().replace(QStringLiteral("><"), QStringLiteral(">\n<")).toStdString();
    }

public:
    std::unique_ptr<RecordingCanvas> canvas;
    qnNodePtr root;
    std::shared_ptr<qnMainCanvasOperator> op;
    qnNodePtr A, A1, A2, A3, B, B1, B1a, B1b, B1c;
};

} // namespace edittest
