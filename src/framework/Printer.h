#pragma once

#include "framework/Object.h"

#include <QPageLayout>
#include <QString>
#include <functional>
#include <memory>

class QPrinter;
class QWidget;

namespace framework {

class Graphics;

// The printer and page settings of a print: the printer, paper, orientation, margins and the
// like, kept as text (SetupString) by whoever wants them to last. The resolution asked of the
// printed page is at most MaxHorizontalResolution x MaxVerticalResolution dots per inch; -1
// asks for the printer's full resolution.
class PrinterSetup : public Object {
public:
    PrinterSetup();
    ~PrinterSetup() override;

    QString ClassName() const override { return QStringLiteral("PrinterSetup"); }

    // Text that SetSetupString takes back. Text it cannot read leaves the settings as they
    // were.
    QString SetupString() const;
    void SetSetupString(const QString& text);

    // The file that a print to a PDF file offers in the print dialog, when not empty; Qt's
    // own suggestion lies in the working folder.
    QString PrintFileName;

    int MaxHorizontalResolution = 72;
    int MaxVerticalResolution = 72;
    // The resolution of the page, in dots per inch, once a print dialog has given one.
    int HorizontalResolution() const;
    int VerticalResolution() const;

    // The page setup dialog over parent (which may be null). True when the user confirmed it.
    bool PageSetupDialog(QWidget* parent);

    QPrinter& Printer() { return *_printer; }

private:
    friend std::shared_ptr<Graphics> OpenPrinterDialog(PrinterSetup& setup, QWidget* parent);
    std::shared_ptr<QPrinter> _printer;
    int _fullResolution = 0;
};

// The print dialog over parent with the setup: the graphics of the one page to print, in the
// page's device pixels with the origin at the top left of the printable area, or null when the
// user cancelled. The page is printed and the job ends when the graphics is released.
std::shared_ptr<Graphics> OpenPrinterDialog(PrinterSetup& setup, QWidget* parent);

// The page layout to print with after the print dialog gave back returned for given: Qt's
// dialog sets a CUPS printer's paper and margins back to the printer's default whatever it was
// given, so a layout that comes back as that default, when it went in as another, takes the
// given paper and margins again with the orientation that came back. Any other answer is the
// user's choice in the dialog and stands.
QPageLayout LayoutAfterPrintDialog(const QPageLayout& given, const QPageLayout& returned,
                                   const QPageSize& printerDefault);

// Gives printer the paper, orientation and margins of layout, each margin brought within what
// the printer can print on that paper (QPrinter turns down a whole layout that asks for more).
void CopyPageLayout(const QPageLayout& layout, QPrinter& printer);
// The chosen margins, each side brought within least and most.
QMarginsF MarginsWithin(const QMarginsF& chosen, const QMarginsF& least, const QMarginsF& most);

// Stands in for the page setup and print dialogs when set (tests): it is called with the
// printer where the dialog would open, changes it as a user would (a print to a PDF file by
// QPrinter::setOutputFileName) and answers whether the dialog was confirmed. Null restores
// the dialogs.
using PrintDialogHook = std::function<bool(QPrinter& printer, bool isPageSetup)>;
void SetPrintDialogHook(PrintDialogHook hook);

} // namespace framework
