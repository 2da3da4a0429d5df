/*
 * Sets one property that qnElemCheck knows and one it does not. The unknown one must read back as
 * an empty string, and both its write and its read must leave a message in the shared trace
 * window.
 */
#include "elements/qnElemCheck.h"
#include "services/diagnostics/HwTraceWindow.h"
#include "services/editfield/HwEditField.h"

#include <gtest/gtest.h>

TEST(qnElement, UnknownPropertiesAreTracedAndIgnored) {
    qnElemCheck check;
    check.SetaProp(QStringLiteral("Value"), QStringLiteral("1"));
    check.SetaProp(QStringLiteral("size"), QStringLiteral("9"));
    EXPECT_EQ(check.value, QStringLiteral("1"));
    EXPECT_EQ(check.GetaProp(QStringLiteral("size")), QString());
    const QString traced = HwTraceWindow::Instance()->EditField1()->Text();
    EXPECT_TRUE(traced.contains(QStringLiteral("size not hundled in qnElement.SetaProp!")))
        << traced.toStdString();
    EXPECT_TRUE(traced.contains(QStringLiteral("size not hundled in qnElement.GetaProp")))
        << traced.toStdString();
}
