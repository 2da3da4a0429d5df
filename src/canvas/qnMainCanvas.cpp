/*
 * Builds the canvas's working parts, takes them down again, and answers basic questions about its
 * window and tree. Init makes the operator, the properties, the root tessel and the control box,
 * starts the canvas and gives it a provisional stage. Destroy ends running activity first, then
 * releases those parts, and leaves the base class for last. Between the two, the document and the
 * scene share the root tessel, while the window is only pointed to.
 */
#include "canvas/qnMainCanvas.h"

#include "canvas/qnMapWindow.h"
#include "controlbox/qnControlBox.h"
#include "edit/qnMainCanvasOperator.h"
#include "foundation/HwDictionary.h"
#include "framework/FolderItem.h"
#include "model/qnAppContext.h"
#include "model/qnNode.h"
#include "services/callbacks/HwCallback.h"
#include "services/callbacks/HwTimer.h"
#include "services/diagnostics/HwProgressDialog.h"
#include "sprites/HwPicture.h"

qnMainCanvas::qnMainCanvas(QWidget* parentWidget) : HwSpriteCanvas(parentWidget) {}

qnMainCanvas::~qnMainCanvas() = default;

// The pointer is borrowed from the document, and is null before Init and after Destroy.
qnNode* qnMainCanvas::HostRootNode() const {
    return _document.Root().get();
}

bool qnMainCanvas::OperateEdit(const QString& type, const framework::Variant& first,
                               const framework::Variant& second, const framework::Variant& third) {
    if (!_operator)
        return false;
    _operator->Operate(type, first, second, third);
    // True says only that the edit was handed to the operator, not what came of it. False means
    // that there is no operator.
    return true;
}

framework::Window* qnMainCanvas::HostWindow() const {
    return _docWin;
}

void qnMainCanvas::Init() {
    SetAcceptTabs(true);
    alphaHitThreshold = 255;
    fps = 10;
    isWorking = true;
    backColor = framework::Color::RGB(0xBB, 0xBB, 0xBB);
    // The document window that holds the canvas; it takes dropped files of every type.
    _docWin = dynamic_cast<qnMapWindow*>(GetWindow());
    // Outside a document window the cast gives null, and the code below must cope with that.
    if (_docWin)
        _docWin->setAcceptDrops(true);

    SetNodesRect(HwRect::New(0, 0, 0, 0));
    SetStageArea(HwRect::New(0, 0, 0, 0));

    _operator = std::make_shared<qnMainCanvasOperator>();
    _operator->Constructor(this);
    // The canvas is the operator's owner, so the callback refers to it without owning it.
    const HwCallbackListenerPtr self(std::shared_ptr<void>(), static_cast<HwCallbackListener*>(this));
    // The canvas owns the operator and the operator holds this callback, so an owning pointer here
    // would close a cycle and keep both alive. The pointer does not notice the canvas's end;
    // Destroy therefore releases the operator while the canvas still exists.
    _operator->SetModifyListener(std::make_shared<HwCallback>(self, QStringLiteral("Modified")));

    _spaceX = 30;
    _spaceY = 2;
    _view.SetAutoScroll(false);
    SetStageImg(QStringLiteral("Resources/StageThemes/Grid.pat.png"));
    SetStageMode(1);

    auto props = std::make_shared<HwDictionary>();
    props->Value(QStringLiteral("title"), QString());
    props->Value(QStringLiteral("author"), qnAppContext::Instance().PrefValue(QStringLiteral("userName")));
    _document.SetProps(std::move(props));

    const auto black = framework::Color::RGB(0, 0, 0);
    // A one-pixel placeholder takes the lowest place in the drawing order, so that the tessels and
    // the control box added after it lie above the stage.
    root->AddSprite(std::make_shared<HwSprite>(
        QStringLiteral("Stage"), HwPicture::HwNewPicture(1, 1, 32, false, black, false, black), 0, 0));
    // The root must be the canvas's root before it is connected, so that it knows itself.
    _document.SetRoot(qnNode::New(qnNode::kRootName));
    // The scene gets the very object that the document holds, not a second tree.
    root->AddSprite(_document.Root());
    _controlBox = std::make_shared<qnControlBox>();
    root->AddSprite(_controlBox);

    Run();
    // A provisional stage that fills the window as created; the document sets its own next.
    const QWidget* holder = window();
    SetStageArea(_docWin ? _GetWindowFitStageRect(_docWin->Width(), _docWin->Height(), false)
                         : _GetWindowFitStageRect(holder->width(), holder->height(), false));
}

void qnMainCanvas::Destroy() {
    // Moving the pointer out empties the member before Close runs, so code reached from Close no
    // longer finds a progress window here.
    if (const auto progress = std::move(_progressWindow))
        progress->Close();
    // The editor, the gesture and the Eagle View end while the operator, control box and tree
    // still exist, since they may refer to them.
    _ForgetEditor();
    CancelGestures();
    DoEagle(QStringLiteral("Close"));
    if (_operator)
        _operator->Destroy();
    if (_controlBox)
        _controlBox->Destroy();
    _operator.reset();
    _controlBox.reset();
    _document.SetRoot(nullptr);
    // The selection holds shared pointers of its own, which would keep its tessels alive after the
    // root is released.
    _document.ClearSelection();
    _docWin = nullptr;
    HwSpriteCanvas::Destroy();
}

HwRectPtr qnMainCanvas::_GetWindowFitStageRect(std::int32_t width, std::int32_t height, bool flag) const {
    (void)flag;
    // A framework window reports the size of its content area, below its menu bar.
    const QWidget* window = this->window();
    const framework::Window* framed = GetWindow();
    const std::int32_t windowWidth = framed                     ? framed->Width()
                                     : window && window != this ? window->width()
                                                                : Width();
    const std::int32_t windowHeight = framed                     ? framed->Height()
                                      : window && window != this ? window->height()
                                                                 : Height();
    const std::int32_t left = x();
    const std::int32_t top = y();
    // What the window needs beside the canvas is taken off the requested size. With the canvas at
    // 0, a window 800 wide and a canvas 785 wide leave 15, so a requested width of 1000 gives 985.
    // The offset x() counts twice, as a margin on either side.
    const std::int32_t w = width - (windowWidth - left - Width() - left);
    const std::int32_t h = height - (windowHeight - top - Height() - top);
    return HwRect::New(0, 0, w, h);
}

void qnMainCanvas::DeclareReferences(framework::ReferenceVisitor& visitor) const {
    // Names the objects this canvas holds on to; a part not yet made or already released is passed
    // as null.
    visitor.Field(QStringLiteral("root"), root.get());
    visitor.Field(QStringLiteral("rootNode"), _document.Root().get());
    std::vector<const framework::Object*> selected;
    selected.reserve(SelNodes().size());
    for (const auto& tessel : SelNodes())
        selected.push_back(tessel.get());
    visitor.ArrayItems(QStringLiteral("selNodes"), selected);
    visitor.Field(QStringLiteral("ControlBox"), _controlBox.get());
    visitor.Field(QStringLiteral("Operator"), _operator.get());
    visitor.Field(QStringLiteral("fileItem"), FileItem().get());
    visitor.Field(QStringLiteral("Props"), Props().get());
    visitor.Field(QStringLiteral("x_eagleTimer"), _view.EagleTimer().get());
}
