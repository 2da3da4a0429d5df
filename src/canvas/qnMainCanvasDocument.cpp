// The document of a canvas: a new empty document, opening a file (the own format, older
// versions of it and plain OPML outlines) and saving in the own format.
#include "canvas/qnMainCanvas.h"

#include "canvas/qnCanvasWindow.h"
#include "canvas/qnDocumentFileCheck.h"
#include "canvas/qnDocumentMemory.h"
#include "canvas/qnDocumentUpgrade.h"
#include "canvas/qnFileTypes.h"
#include "canvas/qnWindowPlace.h"
#include "controlbox/qnControlBox.h"
#include "edit/qnMainCanvasOperator.h"
#include "foundation/HwDictionary.h"
#include "foundation/HwXML.h"
#include "foundation/files/HwFile.h"
#include "foundation/files/HwXmlFileReader.h"
#include "foundation/strings/HwString.h"
#include "framework/FileIdentity.h"
#include "framework/Numbers.h"
#include "framework/Text.h"
#include "framework/Thread.h"
#include "framework/XmlDocument.h"
#include "model/qnAppContext.h"
#include "model/qnNode.h"
#include "services/alerts/HwSystem.h"
#include "services/syscalls/HwAvailableMemory.h"
#include "services/syscalls/HwQlLib0805.h"

#include <QElapsedTimer>
#include <QScopeGuard>
#include <QScopedValueRollback>

using framework::FolderItemPtr;
using framework::XmlDocumentPtr;
using framework::XmlNodePtr;

namespace {

// The format version this program writes; files of a later one are refused.
constexpr double kFormatVersion = 0.568;
const QString kFormatVersionText = QStringLiteral("0.568");
const QString kDefaultStageImg = QStringLiteral("Resources/StageThemes/Grid.pat.png");
// The width of the strip of buttons and scroll bar beside and below the canvas.
constexpr int kStrip = 16;
using qnWindowPlace::kTitleBar;

std::int32_t IntOf(const QString& text) {
    return framework::ToInt32(framework::Val(text));
}

// The farthest a stored window place may lie: Qt's largest widget extent, far beyond any screen
// (the window is then brought back), and far enough from the integer's edge that a window's
// right and bottom edges reckoned from it cannot overflow.
constexpr std::int32_t kMaxWindowPlace = QWIDGETSIZE_MAX;

// A window place read from the head, bounded on both sides.
std::int32_t WindowPlaceOf(const QString& text, std::int32_t low) {
    return std::clamp(IntOf(text), low, std::max(low, kMaxWindowPlace));
}

// The first element among the document's children: comments and processing instructions that
// other programs put before the root element do not count.
XmlNodePtr FirstElement(const XmlNodePtr& node) {
    for (XmlNodePtr child = node->FirstChild(); child; child = child->NextSibling()) {
        if (child->Type() == framework::XmlNodeType::Element)
            return child;
    }
    return nullptr;
}

// Whether the file is read as a document of the own format: by its name, not its content.
bool IsOwnFormat(const FolderItemPtr& file) {
    const QString extension = HwFile::HwGetNameExt(file);
    return extension.isEmpty() || HwString::HwContains(qnFileTypes::DocumentExtensions(), extension);
}

QString LogName(const FolderItemPtr& file) {
    return QStringLiteral("[") + file->Name() + QStringLiteral("] ");
}

// Brings a document of an older version up to date, in place.
void UpgradeOldVersion(const XmlDocumentPtr& document, const FolderItemPtr& file) {
    HwSystem::HwLog(LogName(file) + QStringLiteral("Beta4 data fuond. Parsing it..."));
    qnDocumentUpgrade::UpgradePaths(document);
    if (qnDocumentUpgrade::HasOldElementAttributes(document)) {
        HwSystem::HwLog(LogName(file) + QStringLiteral("Beta1 data fuond. Parsing it..."));
        qnDocumentUpgrade::RenameOldElementAttributes(document);
    }
}

// The stage of a new document: the size the preferences ask for, within what a stage can be.
QSize NewStageSize() {
    qnAppContext& app = qnAppContext::Instance();
    return QSize(qnMainCanvas::ClampStageSide(
                     app.PrefValue(QStringLiteral("System_StageDefWidth"), 900).IntegerValue(),
                     QStringLiteral("width")),
                 qnMainCanvas::ClampStageSide(
                     app.PrefValue(QStringLiteral("System_StageDefHeight"), 600).IntegerValue(),
                     QStringLiteral("height")));
}

} // namespace

std::int32_t qnMainCanvas::ClampStageSide(std::int32_t side, const QString& what) {
    const std::int32_t clamped = std::clamp(side, kStageSideMin, kStageSideMax);
    if (clamped != side)
        HwSystem::HwLog(QStringLiteral("Stage ") + what + QStringLiteral(" ") + QString::number(side) +
                        QStringLiteral(" is out of range; using ") + QString::number(clamped));
    return clamped;
}

bool qnMainCanvas::FileOpen(const FolderItemPtr& file, bool isTemplate) {
    QElapsedTimer phase;
    phase.start();
    _document.SetLastOpenPhases({});
    _document.SetLastRefusal({});
    const auto refuse = [this](const QString& reason) {
        _document.SetLastRefusal(reason);
        return false;
    };
    OpenPhases spent;
    qnDocumentFileCheck::CheckReadable(file);
    // Taken before the read: a change while it reads counts as one made afterwards.
    const framework::FileStamp read = framework::StampOf(*file);
    framework::XmlDocumentPtr document = framework::XmlDocument::Create();
    HwXML::HwLoadXmlAsUTF8(document, file);

    const XmlNodePtr first = FirstElement(document);
    if (!first)
        return refuse(QStringLiteral("XML の要素がひとつもありません。"));
    const XmlNodePtr firstHead = HwXML::HwFindChild(first, QStringLiteral("head"));
    if (!firstHead)
        return refuse(QStringLiteral("要素 \"%1\" に head がありません。").arg(first->Name()));
    const double version = framework::Val(firstHead->GetAttribute(QStringLiteral("version")));
    if (version > kFormatVersion)
        return refuse(
            QStringLiteral("新しい版の形式（%1）で保存された書類です。この版で読めるのは %2 までです。")
                .arg(firstHead->GetAttribute(QStringLiteral("version")), kFormatVersionText));
    if (version < kFormatVersion)
        UpgradeOldVersion(document, file);

    const XmlNodePtr opml = HwXML::HwFindChild(document, QStringLiteral("opml"));
    if (!opml)
        return refuse(QStringLiteral("opml 要素がありません。"));
    const XmlNodePtr head = HwXML::HwFindChild(opml, QStringLiteral("head"));
    const XmlNodePtr body = HwXML::HwFindChild(opml, QStringLiteral("body"));

    // Refused before anything is built: a document larger than the memory would otherwise grow
    // until the system ends the program.
    qnDocumentMemory::CheckFits(file, body ? HwXML::HwCountElements(body) : 0,
                                _availableMemory ? _availableMemory() : HwAvailableMemory::Bytes());

    spent.readMs = phase.restart();
    const bool own = IsOwnFormat(file);
    if (own && head)
        _RestoreFromHead(head, version);

    // Whatever way the reading ends, the progress window closes and the file is no longer the
    // base of file references.
    const std::int32_t n = HwXML::HwCountFamily(document);
    const std::int32_t extra = framework::ToInt32(n * 0.7);
    auto finishProgress = qScopeGuard([this] { DoProgress(QStringLiteral("Finish"), {}, {}); });
    if (n > 30) {
        const QString message =
            QStringLiteral(" \"%name%\" を開いています...").replace(QStringLiteral("%name%"), file->Name());
        DoProgress(QStringLiteral("Start"), message, n + extra);
        DoProgress(QStringLiteral("GoTo"), extra * 0.3, {});
    }
    _ReadBody(body, own ? 0 : 2, file);
    spent.buildMs = phase.restart();

    if (!isTemplate) {
        _document.SetFile(file);
        _document.SetFileStamp(read);
        qnCanvasWindow::SetFile(this, file);
    }
    DoProgress(QStringLiteral("Full"), {}, {});
    DoStage(QStringLiteral("Update"));
    if (_controlBox)
        _controlBox->isShowRootControl = false;
    DoSelect(QStringLiteral("Update"));
    DoEvent(QStringLiteral("Resized"), {}, {});
    // The head keeps no view: a document opens on the stage's top left corner, which a map larger
    // than its window may hold none of.
    if (!own || !_ViewMeetsATop())
        _ScrollToFirstTop();
    finishProgress.dismiss();
    DoProgress(QStringLiteral("Finish"), {}, {});
    Redraw(true, nullptr);
    spent.frameMs = phase.elapsed();
    _document.SetLastOpenPhases(spent);
    return true;
}

void qnMainCanvas::_ReadBody(const XmlNodePtr& body, std::int32_t mode, const FolderItemPtr& file) {
    if (!body)
        return;
    qnAppContext& app = qnAppContext::Instance();
    const auto loaded = qScopeGuard([this, was = _document.IsLoading()] { _document.SetLoading(was); });
    _document.SetLoading(true);
    const QScopedValueRollback base(app.saveInfoBase, file);
    // The progress steps let the event loop run; the hidden canvas needs no frames meanwhile,
    // and each would update the whole growing tree.
    const bool framesWereRunning = TimerMode() != 0;
    Stop();
    const auto restartFrames = qScopeGuard([this, framesWereRunning] {
        if (framesWereRunning)
            Run();
    });
    // The top tessels laid out anew: all of an outline from elsewhere, those stored without a
    // place in the own format.
    std::vector<qnNodePtr> tops;
    for (XmlNodePtr child = body->FirstChild(); child; child = child->NextSibling()) {
        // Blank text and comments between the outlines of a foreign file are no tessels.
        if (child->Type() != framework::XmlNodeType::Element)
            continue;
        const qnNodePtr top = RootNode()->XmlAdd(child, mode);
        if (mode == 2 || qnNode::IsStoredWithoutPlace(*child))
            tops.push_back(top);
        framework::LoopYield();
    }
    // Each of them was laid out in the middle of the view: their trees are set apart on the stage
    // instead of lying over each other there. An outline from elsewhere brings no stage: it gets
    // one that holds what was read, or where that is more than a stage can be, its first top
    // tessel. A document of the own format keeps the stage it was saved with.
    if (mode == 2) {
        const HwRect held = RootNode()->LocateTreesApart(tops, *StageArea(), kStageSideMax);
        SetStageArea(HwRect::New(held.left, held.top,
                                 held.left + ClampStageSide(held.width(), QStringLiteral("width")),
                                 held.top + ClampStageSide(held.height(), QStringLiteral("height"))));
    } else {
        RootNode()->LocateTreesApart(tops, *StageArea());
    }
    RootNode()->KeepReadPlacesWithinBound();
    // The tessels laid out anew were placed without the scene (a single tree on the stage is
    // not moved).
    RootNode()->UpdateWritten();
}

void qnMainCanvas::_RestoreFromHead(const XmlNodePtr& headElement, double version) {
    const framework::XmlNode& head = *headElement;
    const QRect available = qnCanvasWindow::AvailableScreen();
    QRect bounds = qnCanvasWindow::Bounds(this);
    const auto attribute = [&head](const char16_t* name) {
        return head.GetAttribute(QString::fromUtf16(name));
    };

    // A value the file does not hold keeps the window as it was made; without a place, the
    // window manager places the window as it does a new one.
    const bool hasLeft = head.HasAttribute(QStringLiteral("window_left"));
    const bool hasTop = head.HasAttribute(QStringLiteral("window_top"));
    if (hasLeft)
        bounds.moveLeft(WindowPlaceOf(attribute(u"window_left"), available.left()));
    if (hasTop)
        bounds.moveTop(WindowPlaceOf(attribute(u"window_top"), available.top() + kTitleBar));
    const std::int32_t width = IntOf(attribute(u"window_width"));
    const std::int32_t height = IntOf(attribute(u"window_height"));
    bounds.setWidth(std::min(width > 0 ? width : bounds.width(), available.width()));
    bounds.setHeight(std::min(height > 0 ? height : bounds.height(),
                              available.height() - kTitleBar - qnCanvasWindow::MenuBarHeight(this)));
    HwSystem::HwLog(QStringLiteral("DocWindow.left & top: "), bounds.left(), bounds.top());
    const HwRectPtr screens = HwQlLib0805::HwGetAllScreenBounds();
    HwSystem::HwLog(QStringLiteral("HwGetAllScreenBounds: ") + screens->ToString());
    if (hasLeft || hasTop)
        qnCanvasWindow::SetBounds(
            this, qnWindowPlace::BroughtIntoView(bounds, available, *screens, qnCanvasWindow::AllScreens()));
    else
        qnCanvasWindow::SetSize(this, bounds.size());
    if (IntOf(attribute(u"window_fullscreen")) == 1)
        qnCanvasWindow::EnterWhiteboard(this);

    // A stage value the head does not hold is that of a new document; an empty picture
    // reference that it holds is a stage without picture.
    const auto stored = [&head](const char* name) { return head.HasAttribute(QString::fromLatin1(name)); };
    const QSize newStage = NewStageSize();
    SetStageImg(stored("canvas_stageImg") ? attribute(u"canvas_stageImg") : kDefaultStageImg);
    SetStageMode(stored("canvas_stageMode") ? IntOf(attribute(u"canvas_stageMode")) : 1);
    SetStageArea(HwRect::New(0, 0,
                             stored("canvas_stageWd") ? ClampStageSide(IntOf(attribute(u"canvas_stageWd")),
                                                                       QStringLiteral("width"))
                                                      : newStage.width(),
                             stored("canvas_stageHt") ? ClampStageSide(IntOf(attribute(u"canvas_stageHt")),
                                                                       QStringLiteral("height"))
                                                      : newStage.height()));
    _view.SetAutoScroll(framework::TextEquals(attribute(u"canvas_isAutoScroll"), u"True"));
    if (const XmlNodePtr settings = HwXML::HwFindChild(headElement, QStringLiteral("settings")))
        Props()->XmlLoad(settings);

    if (version <= 0.1) {
        const QRect screen = qnCanvasWindow::MainScreen();
        SetStageImg(kDefaultStageImg);
        SetStageMode(1);
        SetStageArea(HwRect::New(0, 0, ClampStageSide(screen.width() - kStrip, QStringLiteral("width")),
                                 ClampStageSide(screen.height() - kStrip, QStringLiteral("height"))));
    }
}

void qnMainCanvas::FileSave(const FolderItemPtr& file) {
    const XmlDocumentPtr document = framework::XmlDocument::Create();
    const XmlNodePtr opml = document->AppendChild(document->CreateElement(QStringLiteral("opml")));
    opml->SetAttribute(QStringLiteral("version"), QStringLiteral("1.0"));
    const XmlNodePtr head = opml->AppendChild(document->CreateElement(QStringLiteral("head")));
    const XmlNodePtr body = opml->AppendChild(document->CreateElement(QStringLiteral("body")));

    // A window in whiteboard mode writes the bounds it had before, so that the file always
    // holds those of the normal window.
    const QRect bounds = qnCanvasWindow::NormalBounds(this);
    head->SetAttribute(QStringLiteral("version"), kFormatVersionText);
    head->SetAttribute(QStringLiteral("system_os"), QStringLiteral("MacOS"));
    head->SetAttribute(QStringLiteral("window_left"), QString::number(bounds.left()));
    head->SetAttribute(QStringLiteral("window_top"), QString::number(bounds.top()));
    head->SetAttribute(QStringLiteral("window_width"), QString::number(bounds.width()));
    head->SetAttribute(QStringLiteral("window_height"), QString::number(bounds.height()));
    head->SetAttribute(QStringLiteral("window_fullscreen"),
                       qnCanvasWindow::IsWhiteboard(this) ? QStringLiteral("1") : QStringLiteral("0"));
    head->SetAttribute(QStringLiteral("canvas_stageImg"), StageImg());
    head->SetAttribute(QStringLiteral("canvas_stageMode"), QString::number(StageMode()));
    head->SetAttribute(QStringLiteral("canvas_stageWd"), QString::number(StageArea()->width()));
    head->SetAttribute(QStringLiteral("canvas_stageHt"), QString::number(StageArea()->height()));
    head->SetAttribute(QStringLiteral("canvas_isAutoScroll"),
                       _view.IsAutoScroll() ? QStringLiteral("True") : QStringLiteral("False"));
    Props()->XmlSave(head->AppendChild(document->CreateElement(QStringLiteral("settings"))));

    {
        const QScopedValueRollback base(qnAppContext::Instance().saveInfoBase, file);
        for (const auto& tessel : RootNode()->Children()) {
            tessel->XmlGet(body);
            framework::LoopYield();
        }
    }

    // The text goes whole to a file beside the target and is renamed over it: a failure raises
    // IOException with the system's reason and leaves the old file and this document as they were.
    const framework::FileTypePtr type = qnFileTypes::qlDocument();
    HwFile::HwSaveAsText(file, document->ToString(), type ? type->MacType : QString(),
                         type ? type->MacCreator : QString());
    // The Finder icon of the saved file and its Mac type and creator have no Linux counterpart:
    // the desktop finds the type by the extension.
    if (_operator)
        _operator->Reset();
    qnCanvasWindow::SetFile(this, file);
    _document.SetFile(file);
    _document.SetFileStamp(framework::StampOf(*file));
}

bool qnMainCanvas::HoldsFile(const framework::FolderItem& file) const {
    if (!FileItem())
        return false;
    return framework::IsSameFile(*FileItem(), file) ||
           framework::IsUnwrittenSince(_document.FileStamp(), framework::StampOf(file));
}

void qnMainCanvas::FollowMovedFile(const FolderItemPtr& file) {
    if (!FileItem() || framework::IsSameFile(*FileItem(), *file))
        return;
    const framework::FileStamp now = framework::StampOf(*file);
    if (!framework::IsUnwrittenSince(_document.FileStamp(), now))
        return;
    // The file is as the document read or wrote it; only the rename moved its change time on.
    _document.SetFile(file);
    _document.SetFileStamp(now);
    qnCanvasWindow::SetFile(this, file);
    // Its edits are still to be saved.
    if (QWidget* holder = window(); holder && holder != this && _operator)
        holder->setWindowModified(_operator->isModified);
}

void qnMainCanvas::FileNew() {
    const std::int32_t mode =
        qnAppContext::Instance().PrefValue(QStringLiteral("System_StageDefMode"), 0).IntegerValue();
    if (mode != 0) {
        const QRect screen = qnCanvasWindow::MainScreen();
        SetStageArea(_GetWindowFitStageRect(screen.width(), screen.height(), true));
        SetStageArea(HwRect::New(0, 0, ClampStageSide(StageArea()->width(), QStringLiteral("width")),
                                 ClampStageSide(StageArea()->height(), QStringLiteral("height"))));
        qnCanvasWindow::EnterWhiteboard(this);
    } else {
        const QSize newStage = NewStageSize();
        const std::int32_t w = newStage.width();
        const std::int32_t h = newStage.height();
        SetStageArea(HwRect::New(0, 0, w, h));
        // The window manager places the new window; its size leaves room in the available area
        // for the title bar and the menu bar.
        const QRect available = qnCanvasWindow::AvailableScreen();
        qnCanvasWindow::SetSize(this, QSize(std::min(w + kStrip, available.width()),
                                            std::min(h + kStrip, available.height() - kTitleBar -
                                                                     qnCanvasWindow::MenuBarHeight(this))));
    }
    DoStage(QStringLiteral("Update"));
    if (_controlBox) {
        _controlBox->isShowRootControl = true;
        const std::int32_t w2 = framework::ToInt32(StageArea()->width() / 2.0);
        const std::int32_t h2 = framework::ToInt32(StageArea()->height() / 2.0);
        _controlBox->boxRect = HwRect::New(w2, h2, w2 + 1, h2 + 1);
    }
    DoSelect(QStringLiteral("Update"));
    DoScroll(QStringLiteral("Update"));
}
