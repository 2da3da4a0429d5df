// The preferences dialog over the application's preferences: what it shows and what OK stores.
#include "dialogs/qnPrefsDialog.h"

#include "canvas/qnMainCanvas.h"
#include "canvas/qnMapWindow.h"
#include "controlbox/qnControlBox.h"
#include "framework/CheckBox.h"
#include "framework/PopupMenu.h"
#include "framework/RadioButton.h"
#include "framework/Slider.h"
#include "model/qnAppContext.h"
#include "services/editfield/HwEditField.h"

// Copies the preferences into a new dialog, runs it and copies them back only when it was
// accepted, so Cancel leaves every stored value as it was. The two copies must name the same keys:
// a preference added to one of them only would be shown but not saved, or saved without having
// been shown.
bool qnPrefsDialog::Run() {
    qnAppContext& app = qnAppContext::Instance();
    const auto get = [&app](const char* key) { return app.PrefValue(QString::fromLatin1(key)); };
    // The constructor has already filled the menus, so the row indexes set below have rows to
    // refer to.
    auto dialog = std::make_shared<qnPrefsDialog>();
    dialog->StartMenu()->SetListIndex(get("System_StartUpAction").IntegerValue());
    dialog->MaxField()->setText(get("System_MaxPasteImageSize").StringValue());
    dialog->JpegSlider()->SetValue(get("System_IncludeJpegQuality").IntegerValue());
    dialog->ControlTypeMenu()->SetListIndex(get("System_ControlType").IntegerValue());
    dialog->StageSize(0)->setText(get("System_StageDefWidth").StringValue());
    dialog->StageSize(1)->setText(get("System_StageDefHeight").StringValue());
    const std::int32_t mode = get("System_StageDefMode").IntegerValue();
    // A stored mode other than 0 or 1 selects neither button here; on OK it is then saved as 0
    // unless whiteboard mode has been chosen.
    dialog->StageMode(0)->SetValue(mode == 0);
    dialog->StageMode(1)->SetValue(mode == 1);
    dialog->PrintCheck1()->SetValue(get("System_IsPrintWhole").BooleanValue());
    dialog->PrintCheck2()->SetValue(get("System_IsPrintInfo").BooleanValue());
    dialog->PrintCheck3()->SetValue(get("System_IsPrintBg").BooleanValue());
    dialog->PrintCheck4()->SetValue(get("System_IsPrintBorder").BooleanValue());
    dialog->TextCopyMenu()->SetListIndex(get("System_TextCopyMode").IntegerValue());
    // Stored as 1 or 0; earlier versions stored True or False, which read the same.
    dialog->TextCheck1()->SetValue(get("System_TextCopyIgnoreElements").BooleanValue());
    dialog->TextPasteMenu()->SetListIndex(get("System_TextPasteMode").IntegerValue());

    // Runs over no particular window. The controls keep their values after it returns, and they
    // are read below before the dialog is closed.
    const bool accepted = dialog->RunWithin(nullptr);
    if (accepted) {
        const auto set = [&app](const char* key, const framework::Variant& value) {
            app.SetPrefValue(QString::fromLatin1(key), value);
        };
        set("System_StartUpAction", dialog->StartMenu()->ListIndex());
        set("System_MaxPasteImageSize", dialog->MaxField()->text());
        set("System_IncludeJpegQuality", dialog->JpegSlider()->Value());
        set("System_IsPrintWhole", dialog->PrintCheck1()->Value());
        set("System_IsPrintInfo", dialog->PrintCheck2()->Value());
        set("System_IsPrintBg", dialog->PrintCheck3()->Value());
        set("System_IsPrintBorder", dialog->PrintCheck4()->Value());
        set("System_StageDefWidth", dialog->StageSize(0)->text());
        set("System_StageDefHeight", dialog->StageSize(1)->text());
        set("System_StageDefMode", dialog->StageMode(1)->Value() ? 1 : 0);
        set("System_TextCopyMode", dialog->TextCopyMenu()->ListIndex());
        set("System_TextCopyIgnoreElements", dialog->TextCheck1()->Value() ? 1 : 0);
        set("System_TextPasteMode", dialog->TextPasteMenu()->ListIndex());
        set("System_ControlType", dialog->ControlTypeMenu()->ListIndex());
        // Comes after the preferences are stored, because UpdateControlType is not told the new
        // design.
        for (int i = 0; i < framework::Window::WindowCount(); ++i) {
            // The cast gives null for windows that are not map windows; those, and map windows
            // without a canvas, are passed over.
            auto* window = dynamic_cast<qnMapWindow*>(framework::Window::WindowAt(i));
            qnMainCanvas* canvas = window ? window->MainCanvas() : nullptr;
            if (canvas)
                canvas->UpdateControlType();
        }
    }
    // Needed on both paths, and only after the last control has been read.
    dialog->Close();
    return accepted;
}
