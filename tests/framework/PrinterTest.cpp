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
    // Four different margins make a swap of sides show.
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
    // Writing the copy out again must give the same text, so nothing is lost or altered on the way
    // through.
    EXPECT_EQ(second.SetupString(), first.SetupString());
}

TEST(PrinterSetup, UnreadableTextLeavesTheSettings) {
    // The long text has one unusable value per key: a word for a number, a negative height, two
    // margins, no copies, and numbers for colour and duplex that must be turned down.
    for (const char* text : {"", "garbage", "width=abc&height=-5&margins=1,2&copies=0&colour=7&duplex=9",
                             "printer=No%20such%20printer&landscape=maybe"}) {
        framework::PrinterSetup setup;
        // Landscape differs from the printer's default, so falling back to defaults, or reading
        // "maybe" as no, would show.
        setup.Printer().setPageOrientation(QPageLayout::Landscape);
        const QString before = setup.SetupString();
        setup.SetSetupString(QString::fromLatin1(text));
        // The whole text is compared, so a change to any setting it holds is caught.
        EXPECT_EQ(setup.SetupString(), before) << text;
    }
}

// Qt's print dialog gives a CUPS printer back its default paper whatever the page setup chose;
// the page setup's paper and margins then stand, and what the user chose in the dialog stays.
TEST(PrinterSetup, ThePageSetupsPaperOutlastsAPrintDialogThatSetsTheDefaultBack) {
    // Plays the part of the printer's default paper in all rows.
    const QPageSize letter(QPageSize::Letter);
    const auto layout = [](QPageSize::PageSizeId size, QPageLayout::Orientation orientation, qreal margin) {
        return QPageLayout(QPageSize(size), orientation, QMarginsF(margin, margin, margin, margin),
                           QPageLayout::Point);
    };
    // The layouts are the one given to the dialog, the one it returns, and the one to keep. Given
    // margins are 10 and returned ones 18, so the margins tell which side they came from.
    const struct {
        const char* name;
        QPageLayout given, returned, expected;
    } rows[] = {
        {"set back to the default", layout(QPageSize::A5, QPageLayout::Landscape, 10),
         layout(QPageSize::Letter, QPageLayout::Landscape, 18),
         layout(QPageSize::A5, QPageLayout::Landscape, 10)},
        {"set back, turned upright in the dialog", layout(QPageSize::A5, QPageLayout::Landscape, 10),
         layout(QPageSize::Letter, QPageLayout::Portrait, 18),
         layout(QPageSize::A5, QPageLayout::Portrait, 10)},
        {"another paper chosen in the dialog", layout(QPageSize::A5, QPageLayout::Landscape, 10),
         layout(QPageSize::B5, QPageLayout::Portrait, 18), layout(QPageSize::B5, QPageLayout::Portrait, 18)},
        {"the default was given", layout(QPageSize::Letter, QPageLayout::Portrait, 10),
         layout(QPageSize::Letter, QPageLayout::Landscape, 18),
         layout(QPageSize::Letter, QPageLayout::Landscape, 18)},
    };
    for (const auto& row : rows) {
        // When the dialog returns the default paper and another was given, the given paper and
        // margins stay but the returned orientation wins: A5 landscape with 10 and Letter portrait
        // with 18 make A5 portrait with 10. In the other cases the returned layout is kept whole.
        const QPageLayout kept = framework::LayoutAfterPrintDialog(row.given, row.returned, letter);
        EXPECT_TRUE(kept.isEquivalentTo(row.expected)) << row.name;
        EXPECT_EQ(kept.orientation(), row.expected.orientation()) << row.name;
    }
}

// The page setup's layout goes onto the printer whole; margins are brought within what the
// printer can print on the paper, as a system printer turns down any that reach beyond.
TEST(PrinterSetup, APageLayoutIsCopiedWithItsMarginsWithinThePrintableArea) {
    QPrinter printer(QPrinter::HighResolution);
    // PDF output keeps the test independent of the printers installed on the machine.
    printer.setOutputFormat(QPrinter::PdfFormat);
    framework::CopyPageLayout(QPageLayout(QPageSize(QPageSize::A5), QPageLayout::Landscape,
                                          QMarginsF(20, 15, 10, 5), QPageLayout::Millimeter),
                              printer);
    const QPageLayout copied = printer.pageLayout();
    EXPECT_EQ(copied.pageSize().id(), QPageSize::A5);
    EXPECT_EQ(copied.orientation(), QPageLayout::Landscape);
    // Four different margins, in the order left, top, right, bottom, must come back unchanged,
    // since these lie within the limits.
    EXPECT_EQ(copied.margins(QPageLayout::Millimeter), QMarginsF(20, 15, 10, 5));

    // The smallest and largest margin allowed for each side, in the same order.
    const QMarginsF least(18, 36, 18, 36);
    const QMarginsF most(200, 130, 200, 130);
    const struct {
        const char* name;
        QMarginsF chosen, expected;
    } rows[] = {
        {"none, as page setup gives after a paper change", QMarginsF(), least},
        {"wider than the printable area's", QMarginsF(40, 50, 60, 70), QMarginsF(40, 50, 60, 70)},
        {"some sides too narrow, one past the paper", QMarginsF(10, 50, 300, 20), QMarginsF(18, 50, 200, 36)},
    };
    // Each side is held to its own limits: in the last row 10 rises to 18, 50 stays, 300 falls to
    // 200 and 20 rises to 36. Margins of zero all rise to the least.
    for (const auto& row : rows)
        EXPECT_EQ(framework::MarginsWithin(row.chosen, least, most), row.expected) << row.name;
}

} // namespace
