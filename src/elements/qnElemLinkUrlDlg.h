#pragma once

#include "services/dialogs/qnButtonDialog.h"

// Asks for one web address: a field under the caption "URL", preset to "http://". Whatever the
// field holds is accepted.
class qnElemLinkUrlDlg : public qnButtonDialog {
public:
    qnElemLinkUrlDlg();

    QString ClassName() const override { return QStringLiteral("qnElemLinkUrlDlg"); }

    // 0: the address.
    HwEditField* fields(int index) const;
};
