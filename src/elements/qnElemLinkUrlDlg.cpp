#include "elements/qnElemLinkUrlDlg.h"

#include "framework/PushButton.h"
#include "services/editfield/HwEditField.h"

namespace {
const QString kFields = QStringLiteral("fields");
} // namespace

qnElemLinkUrlDlg::qnElemLinkUrlDlg() : qnButtonDialog(QStringLiteral("URLを入力"), 400, 135) {
    HwEditField* address = AddField(kFields, 0, {41, 50, 316, 23});
    address->setText(QStringLiteral("http://"));
    AddLabel(QStringLiteral("design"), 0, {41, 27, 316, 18}, QStringLiteral("URL"), true);
    setTabOrder(address, Buttons(1));
    setTabOrder(Buttons(1), Buttons(0));
    // The buttons are made first and would take the focus: what the user types at once goes
    // into the address.
    address->SetFocus();
    Open();
}

HwEditField* qnElemLinkUrlDlg::fields(int index) const {
    return dynamic_cast<HwEditField*>(ControlByNameIndex(kFields, index));
}
