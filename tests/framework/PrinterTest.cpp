// The printer setup kept as text: what it holds comes back, and text it cannot read changes
// nothing.
#include "framework/Printer.h"

#include <QPageLayout>
#include <QPrinter>
#include <gtest/gtest.h>

namespace {

TEST(PrinterSetup, SetupStringGivesTheSettingsBack) {
    framework::PrinterSetup first;
    QPrinter& printer = first.Printer();
    printer.setPageSize(QPageSize(QPageSize::B5));
    printer.setPageOrientation(QPageLayout::Landscape);
    printer.setPageMargins(QMarginsF(10, 20, 30, 40), QPageLayout::Point);
    printer.setCopyCount(3);
    printer.setColorMode(QPrinter::GrayScale);

    framework::PrinterSetup second;
    second.SetSetupString(first.SetupString());
    const QPageLayout layout = second.Printer().pageLayout();
    EXPECT_EQ(layout.pageSize().id(), QPageSize::B5);
    EXPECT_EQ(layout.orientation(), QPageLayout::Landscape);
    EXPECT_EQ(layout.margins(QPageLayout::Point), QMarginsF(10, 20, 30, 40));
    EXPECT_EQ(second.Printer().copyCount(), 3);
    EXPECT_EQ(second.Printer().colorMode(), QPrinter::GrayScale);
    EXPECT_EQ(second.SetupString(), first.SetupString());
}

TEST(PrinterSetup, UnreadableTextLeavesTheSettings) {
    for (const char* text : {"", "garbage", "width=abc&height=-5&margins=1,2&copies=0&colour=7&duplex=9",
                             "printer=No%20such%20printer&landscape=maybe"}) {
        framework::PrinterSetup setup;
        setup.Printer().setPageOrientation(QPageLayout::Landscape);
        const QString before = setup.SetupString();
        setup.SetSetupString(QString::fromLatin1(text));
        EXPECT_EQ(setup.SetupString(), before) << text;
    }
}

} // namespace
