#include "framework/Printer.h"

#include "framework/Exceptions.h"
#include "framework/Graphics.h"

#include <QPageLayout>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QUrlQuery>
#include <algorithm>
#include <type_traits>

namespace framework {

namespace {

PrintDialogHook& Hook() {
    static PrintDialogHook hook;
    return hook;
}

// The dialog of that kind over parent on printer, or the test hook in its place: whether it
// was confirmed.
template <typename Dialog> bool Confirmed(QPrinter& printer, QWidget* parent) {
    if (const PrintDialogHook& hook = Hook())
        return hook(printer, std::is_same_v<Dialog, QPageSetupDialog>);
    Dialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

// One printed page: the painter open on the printer, ended (which prints the page and ends the
// job) when the last graphics on it goes.
struct PageSession {
    explicit PageSession(std::shared_ptr<QPrinter> onPrinter) : printer(std::move(onPrinter)) {
        painter.begin(printer.get());
    }
    ~PageSession() {
        if (painter.isActive())
            painter.end();
    }
    PageSession(const PageSession&) = delete;
    PageSession& operator=(const PageSession&) = delete;

    std::shared_ptr<QPrinter> printer;
    QPainter painter;
};

QString Number(double value) {
    return QString::number(value, 'g', 10);
}

} // namespace

PrinterSetup::PrinterSetup() : _printer(std::make_shared<QPrinter>(QPrinter::HighResolution)) {}

PrinterSetup::~PrinterSetup() = default;

QString PrinterSetup::SetupString() const {
    const QPageLayout layout = _printer->pageLayout();
    const QSizeF size = layout.pageSize().size(QPageSize::Point);
    const QMarginsF margins = layout.margins(QPageLayout::Point);
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("printer"), _printer->printerName());
    query.addQueryItem(QStringLiteral("width"), Number(size.width()));
    query.addQueryItem(QStringLiteral("height"), Number(size.height()));
    query.addQueryItem(QStringLiteral("landscape"),
                       layout.orientation() == QPageLayout::Landscape ? "1" : "0");
    query.addQueryItem(QStringLiteral("margins"),
                       QStringList{Number(margins.left()), Number(margins.top()), Number(margins.right()),
                                   Number(margins.bottom())}
                           .join(u','));
    query.addQueryItem(QStringLiteral("duplex"), QString::number(int(_printer->duplex())));
    query.addQueryItem(QStringLiteral("copies"), QString::number(_printer->copyCount()));
    query.addQueryItem(QStringLiteral("colour"), QString::number(int(_printer->colorMode())));
    return query.toString(QUrl::FullyEncoded);
}

void PrinterSetup::SetSetupString(const QString& text) {
    const QUrlQuery query(text);
    const auto item = [&](const char* key) {
        return query.queryItemValue(QString::fromLatin1(key), QUrl::FullyDecoded);
    };
    // A printer that is gone leaves the present one; Qt would print into nowhere instead.
    const QString name = item("printer");
    if (!name.isEmpty() && QPrinterInfo::availablePrinterNames().contains(name))
        _printer->setPrinterName(name);
    bool wide = false;
    bool high = false;
    const QSizeF size(item("width").toDouble(&wide), item("height").toDouble(&high));
    if (wide && high && size.width() > 0 && size.height() > 0)
        _printer->setPageSize(QPageSize(size, QPageSize::Point, QString(), QPageSize::FuzzyMatch));
    if (const QString landscape = item("landscape"); landscape == u"1" || landscape == u"0")
        _printer->setPageOrientation(landscape == u"1" ? QPageLayout::Landscape : QPageLayout::Portrait);
    const QStringList margins = item("margins").split(u',');
    if (margins.size() == 4) {
        bool ok[4] = {};
        const QMarginsF m(margins[0].toDouble(&ok[0]), margins[1].toDouble(&ok[1]),
                          margins[2].toDouble(&ok[2]), margins[3].toDouble(&ok[3]));
        if (ok[0] && ok[1] && ok[2] && ok[3])
            _printer->setPageMargins(m, QPageLayout::Point);
    }
    bool ok = false;
    const int duplex = item("duplex").toInt(&ok);
    if (ok && duplex >= QPrinter::DuplexNone && duplex <= QPrinter::DuplexShortSide)
        _printer->setDuplex(QPrinter::DuplexMode(duplex));
    const int copies = item("copies").toInt(&ok);
    if (ok && copies >= 1)
        _printer->setCopyCount(copies);
    const int colour = item("colour").toInt(&ok);
    if (ok && (colour == QPrinter::GrayScale || colour == QPrinter::Color))
        _printer->setColorMode(QPrinter::ColorMode(colour));
}

int PrinterSetup::HorizontalResolution() const {
    return _printer->resolution();
}

int PrinterSetup::VerticalResolution() const {
    return _printer->resolution();
}

bool PrinterSetup::PageSetupDialog(QWidget* parent) {
    // Qt's page setup hands a system printer a layout without margins once another paper is
    // picked, and the printer turns down a layout whose margins reach past what its paper can
    // print: paper and margins stayed as they were. The dialog works on a PDF stand-in, which
    // takes any layout, and its layout is then fitted to the printer.
    QPrinter standIn(QPrinter::HighResolution);
    standIn.setOutputFormat(QPrinter::PdfFormat);
    standIn.setPageLayout(_printer->pageLayout());
    if (!Confirmed<QPageSetupDialog>(standIn, parent))
        return false;
    CopyPageLayout(standIn.pageLayout(), *_printer);
    return true;
}

std::shared_ptr<Graphics> OpenPrinterDialog(PrinterSetup& setup, QWidget* parent) {
    QPrinter& printer = *setup._printer;
    if (!setup.PrintFileName.isEmpty() && printer.outputFileName().isEmpty()) {
        // Naming a PDF file turns the printer into a PDF writer; the dialog still starts on the
        // printer that was chosen, with the file ready should the user print to a file.
        const QPrinter::OutputFormat format = printer.outputFormat();
        printer.setOutputFileName(setup.PrintFileName);
        printer.setOutputFormat(format);
    }
    const QPageLayout given = printer.pageLayout();
    if (!Confirmed<QPrintDialog>(printer, parent))
        return nullptr;
    if (printer.outputFormat() == QPrinter::NativeFormat) {
        const QPageLayout kept =
            LayoutAfterPrintDialog(given, printer.pageLayout(), QPrinterInfo(printer).defaultPageSize());
        if (!kept.isEquivalentTo(printer.pageLayout()))
            printer.setPageLayout(kept);
    }
    // -1 keeps the printer's own, full resolution.
    const int limit = std::min(setup.MaxHorizontalResolution, setup.MaxVerticalResolution);
    if (setup.MaxHorizontalResolution != -1 && setup.MaxVerticalResolution != -1 && limit > 0 &&
        limit < printer.resolution())
        printer.setResolution(limit);
    auto session = std::make_shared<PageSession>(setup._printer);
    if (!session->painter.isActive())
        throw IOException(QStringLiteral("The printer could not be opened."));
    return Graphics::OnPainter(std::shared_ptr<QPainter>(session, &session->painter), printer.width(),
                               printer.height());
}

QPageLayout LayoutAfterPrintDialog(const QPageLayout& given, const QPageLayout& returned,
                                   const QPageSize& printerDefault) {
    const bool setBack = given.isValid() && returned.isValid() && printerDefault.isValid() &&
                         !given.pageSize().isEquivalentTo(printerDefault) &&
                         returned.pageSize().isEquivalentTo(printerDefault);
    if (!setBack)
        return returned;
    QPageLayout kept = given;
    kept.setOrientation(returned.orientation());
    return kept;
}

QMarginsF MarginsWithin(const QMarginsF& chosen, const QMarginsF& least, const QMarginsF& most) {
    const auto within = [](qreal side, qreal low, qreal high) { return std::max(low, std::min(side, high)); };
    return QMarginsF(within(chosen.left(), least.left(), most.left()),
                     within(chosen.top(), least.top(), most.top()),
                     within(chosen.right(), least.right(), most.right()),
                     within(chosen.bottom(), least.bottom(), most.bottom()));
}

void CopyPageLayout(const QPageLayout& layout, QPrinter& printer) {
    // Orientation and paper first: the printable area, and so the least margins, follow them.
    printer.setPageOrientation(layout.orientation());
    printer.setPageSize(layout.pageSize());
    QPageLayout fitted = printer.pageLayout();
    fitted.setUnits(layout.units());
    printer.setPageMargins(MarginsWithin(layout.margins(), fitted.minimumMargins(), fitted.maximumMargins()),
                           layout.units());
}

void SetPrintDialogHook(PrintDialogHook hook) {
    Hook() = std::move(hook);
}

} // namespace framework
