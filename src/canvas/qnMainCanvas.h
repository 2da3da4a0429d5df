#pragma once

#include "canvas/qnCanvasDocument.h"
#include "canvas/qnCanvasPrinting.h"
#include "canvas/qnCanvasStage.h"
#include "canvas/qnCanvasView.h"
#include "canvas/qnMainCanvasGestures.h"
#include "canvas/qnSettingsForm.h"
#include "controlbox/qnControlBoxHost.h"
#include "foundation/rect/HwRect.h"
#include "framework/Exceptions.h"
#include "framework/Variant.h"
#include "services/callbacks/HwCallbackListener.h"
#include "sprites/HwSpriteCanvas.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class qnNode;
class qnControlBox;
class qnMainCanvasOperator;
class qnMapWindow;
class HwDictionary;
class HwProgressDialog;
class HwTimer;
namespace framework {
struct Color;
class Control;
class FolderItem;
class Graphics;
class MenuItem;
class Picture;
class XmlNode;
} // namespace framework

// The canvas of one document window and the owner of its document: the tessel tree under the
// invisible root, the selection, the undo operator, the control box, the stage and the
// document properties. Its scene root holds the stage picture, the root tessel and the control
// box, in that drawing order.
class qnMainCanvas : public HwSpriteCanvas, public HwCallbackListener, public qnControlBoxHost {
public:
    explicit qnMainCanvas(QWidget* parentWidget = nullptr);
    ~qnMainCanvas() override;
    QString ClassName() const override { return QStringLiteral("qnMainCanvas"); }

    // The control box over the selection, nil before Init and after Destroy.
    const std::shared_ptr<qnControlBox>& ControlBox() const { return _controlBox; }
    // The undo operator that records and performs the document's edits, nil before Init and
    // after Destroy; a test may put a recording one in its place.
    const std::shared_ptr<qnMainCanvasOperator>& Operator() const { return _operator; }
    void SetOperator(std::shared_ptr<qnMainCanvasOperator> edits) { _operator = std::move(edits); }
    // The document's file, nil while it has none.
    const std::shared_ptr<framework::FolderItem>& FileItem() const { return _document.File(); }
    void SetFileItem(std::shared_ptr<framework::FolderItem> file) { _document.SetFile(std::move(file)); }
    // The document's properties ("title", "author").
    const std::shared_ptr<HwDictionary>& Props() const { return _document.Props(); }
    // The window closes to open its file again, without the save question.
    void SetReverting(bool reverting) { _document.SetReverting(reverting); }
    // Gives the control box the design that the preferences now choose.
    void UpdateControlType();
    // True while the body of a document is read into the tree (set by hand where a test or a
    // benchmark reads tessels without a file).
    bool IsLoadingFile() const { return _document.IsLoading(); }
    void SetLoadingFile(bool loading) { _document.SetLoading(loading); }

    // Sets the canvas up once its base has made the scene root and the draw areas.
    void Init();
    // Tears the canvas down when its window closes.
    void Destroy() override;
    void DeclareReferences(framework::ReferenceVisitor& visitor) const override;

    // What its tessels ask of the canvas.
    qnMainCanvas* HostCanvas() override { return this; }
    const framework::Object* HostObject() const override { return this; }
    qnNode* HostRootNode() const override;
    std::int32_t HostSpaceX() const override { return _spaceX; }
    std::int32_t HostSpaceY() const override { return _spaceY; }
    bool HostIsLoadingFile() const override { return _document.IsLoading(); }
    bool OperateEdit(const QString& type, const framework::Variant& first = {},
                     const framework::Variant& second = {}, const framework::Variant& third = {}) override;
    framework::Window* HostWindow() const override;
    HwSpriteCanvas& Scene() override { return *this; }
    const std::shared_ptr<qnNode>& RootNode() const override { return _document.Root(); }
    const std::vector<std::shared_ptr<qnNode>>& SelNodes() const override { return _document.Selection(); }
    // Puts tessels in the place of the selection as they are, without marking them (tests).
    void SetSelNodes(std::vector<std::shared_ptr<qnNode>> tessels) {
        _document.SetSelection(std::move(tessels));
    }
    const HwRectPtr& StageArea() const override { return _stage.Area(); }
    void SetStageArea(HwRectPtr area) override { _stage.SetArea(std::move(area)); }
    const QString& StageImg() const override { return _stage.Image(); }
    void SetStageImg(QString reference) override { _stage.SetImage(std::move(reference)); }
    std::int32_t StageMode() const override { return _stage.Mode(); }
    void SetStageMode(std::int32_t mode) override { _stage.SetMode(mode); }
    const HwRectPtr& NodesRect() const override { return _stage.NodesRect(); }
    void SetNodesRect(HwRectPtr bounds) { _stage.SetNodesRect(std::move(bounds)); }

    // The mouse on a tessel: selection, dragging, editing, the contextual menu. Handled by the
    // canvas's input commands.
    void NodeEvent(const std::shared_ptr<qnNode>& tessel, const QString& eventName) override;
    // The selection commands: "Update", "Add" (a tessel), "Remove" (a tessel), "RemoveAll" and
    // the rubber band's "DragSelBox".
    void DoSelect(const QString& command, const framework::Variant& arg1 = {},
                  const framework::Variant& arg2 = {}, const framework::Variant& arg3 = {}) override;
    // The tooltip balloon: "Show" (text, rectangle, font, size) near the rectangle, "Hide".
    void DoBalloon(const QString& command, const QString& text, const HwRectPtr& rect, const QString& font,
                   std::int32_t size) override;

    // The commands of the control box's buttons and settings menu ("Add0", "Delete",
    // "ChangeBox" ...), each with its argument as text or nil.
    void DoControl(const QString& command, const framework::Variant& arg = {}) override;

    // The canvas area that a document window of the given outer size would have.
    HwRectPtr _GetWindowFitStageRect(std::int32_t width, std::int32_t height, bool flag) const;

    // --- selection and neighbour search ---
    // The selected tessels of list less every one whose ancestor is in list, in list's order.
    std::vector<std::shared_ptr<qnNode>>
    _RemoveDupNodes(const std::vector<std::shared_ptr<qnNode>>& list) const override;
    // The tessel to which keyboard navigation moves from tessel in direction ("Prev", "Next",
    // "Down", "Up", "Top", "Last", "North", "South", "West", "East"), or nil. For the compass
    // directions the candidates are the children of from (every tessel when from is nil).
    std::shared_ptr<qnNode> NodeGetAround(const std::shared_ptr<qnNode>& tessel, const QString& direction,
                                          const std::shared_ptr<qnNode>& from) const override;

    // --- commands the edit operator sends ---
    // The callbacks of the operator ("Modified"), of the floating editor ("EditTessel") and of
    // the Eagle View's timer ("DoEagle.Update").
    void DoCallback(const QString& command, const framework::Variant& value, const framework::Variant& a1,
                    const framework::Variant& a2, const framework::Variant& a3) override;
    // "UpdateCursor" and the window's events.
    void DoEvent(const QString& command, const framework::Variant& arg1,
                 const framework::Variant& arg2) override;
    // The floating editor: "Tessel" or "Note" opens it on the tessel for command, "Finish" writes
    // its strings back.
    void DoEdit(const QString& mode, const std::shared_ptr<qnNode>& tessel, const framework::Variant& command,
                const framework::Variant& option = {}) override;
    // The stage: "Update" rebuilds the stage picture from stageImg, stageMode and stageArea.
    void DoStage(const QString& command, const framework::Variant& arg1 = {},
                 const framework::Variant& arg2 = {}) override;

    // --- Called by the document window ---
    // The document's menu commands by item name, with the index of the indexed items; the
    // answer tells the window whether the choice was carried out (False: a cancelled save).
    bool DoMenu(const QString& name, const framework::Variant& index = {});

    // --- document: new, open and save ---
    // The stage sides a document can have: what the stage size menu and the settings offer,
    // and what one stage picture can hold.
    static constexpr std::int32_t kStageSideMin = 100;
    static constexpr std::int32_t kStageSideMax = 6000;
    // The side brought into that range; a side out of it is logged.
    static std::int32_t ClampStageSide(std::int32_t side, const QString& what);
    // Reads the file into this new canvas: the own format (by the file's name), older versions
    // of it, or a plain OPML outline. False for a file that holds no document this version can
    // read, with the canvas unchanged and the reason in LastRefusal. A template's content
    // becomes an untitled document. Raises IOException for a file that cannot be read (missing,
    // empty, a folder), XmlException for text that is not well-formed, and qnDocumentMemory's
    // TooLargeException for more tessels than the memory holds, each with its reason for the
    // user and the canvas unchanged.
    bool FileOpen(const std::shared_ptr<framework::FolderItem>& file, bool isTemplate);
    // What FileOpen raises for a file it cannot read, all of the above: the open of a document
    // window catches it and tells the user why. Anything else is a fault of the program.
    using FileOpenError = framework::RuntimeException;
    const QString& LastRefusal() const { return _document.LastRefusal(); }
    // The memory that FileOpen and a paste may fill, in bytes (nullopt: not known); unset: the
    // system's.
    void SetAvailableMemory(std::function<std::optional<std::int64_t>()> available) {
        _availableMemory = std::move(available);
    }
    // Writes the document to the file in the own format and makes it the document's file.
    // Raises IOException when it cannot be written, leaving the old file and the document as
    // they were.
    void FileSave(const std::shared_ptr<framework::FolderItem>& file);
    // Whether the document's file is that one: named by its path however the path names it (a
    // link, a linked folder, a hard link), or the very file it read or last wrote, moved since.
    bool HoldsFile(const framework::FolderItem& file) const;
    // Makes that file, which the document holds under another name than its own, the document's
    // file: a file renamed while open, opened again by its new name, is saved there from then on.
    // Nothing for a file the document's own path still names.
    void FollowMovedFile(const std::shared_ptr<framework::FolderItem>& file);
    // Gives this new canvas its empty document with the stage the preferences ask for.
    void FileNew();
    // What the last FileOpen spent, in milliseconds: reading and parsing the file, building the
    // tessels with their layout, and the stage and first frame (measured by bench/).
    using OpenPhases = qnCanvasDocument::OpenPhases;
    const OpenPhases& LastOpenPhases() const { return _document.LastOpenPhases(); }

    // --- progress ---
    // The canvas's own progress window, for the long work it does: "Start" (message, maximum),
    // "Inform" (message), "GoTo" (value), "Next", "Full", "Finish". Each canvas has its own, so
    // that work on one never moves or closes the window of another.
    void DoProgress(const QString& command, const framework::Variant& arg1 = {},
                    const framework::Variant& arg2 = {}) override;
    // The progress window of any canvas now shown, the newest first, or null (tests look at it).
    static HwProgressDialog* CurrentProgressWindow();

    // --- stage ---
    // "Update" rebuilds the stage picture and repaints the stage buttons; "StageBt.MouseDown"
    // and "ThemeBt.MouseDown" press a button and run its menu; "StageBt.Paint", "ThemeBt.Paint".
    // (DoStage itself is declared with the commands the edit operator sends.)
    // The two menus as they would open now, and what a chosen item does (tests look at them).
    std::shared_ptr<framework::MenuItem> _BuildStageSizeMenu() const;
    void _ApplyStageSizeChoice(const std::shared_ptr<framework::MenuItem>& chosen);
    std::shared_ptr<framework::MenuItem> _BuildThemeMenu() const;
    void _ApplyThemeChoice(const std::shared_ptr<framework::MenuItem>& chosen);

    // --- settings ---
    // "ShowDialog" (with "StageSize": the width field takes the focus), and the settings
    // button's "SettingBt.MouseDown", "SettingBt.MouseUp" and "SettingBt.Paint".
    virtual void DoSettings(const QString& command, const framework::Variant& value = {});
    // Shows the settings dialog; the program's own unless a test puts another in its place.
    static qnSettingsForm::Runner& SettingsDialogRunner();

    // --- View: zoom, scrolling, Eagle View and printing ---
    // The zoom factor of the view.
    double Zoom() const { return _view.Zoom(); }
    // Whether Eagle View scrolls the view towards the pointer near an edge; DoEagle "Set" also
    // runs its timer and repaints its button.
    bool IsAutoScroll() const { return _view.IsAutoScroll(); }
    void SetAutoScroll(bool on) { _view.SetAutoScroll(on); }
    // The Eagle View timer while it exists.
    const std::shared_ptr<HwTimer>& EagleTimer() const { return _view.EagleTimer(); }
    // "ZoomIn", "ZoomOut", "Set" (a factor, or -1 to show all tessels), "HandleMenu", and the
    // zoom button's "ZoomBt.MouseDown" and "ZoomBt.Paint".
    void DoZoom(const QString& command, const framework::Variant& value = {});
    // The zoom button's menu: the zoom table, the present step checked.
    std::shared_ptr<framework::MenuItem> _GetZoomMenu() const;
    // "Update" (the scroll region and both scroll bars), "ScrollBar1.ValueChanged" (vertical),
    // "ScrollBar2.ValueChanged" (horizontal), "MouseWheel" (dx, dy in lines) and "AutoScroll2",
    // one step of the Eagle View's edge scrolling.
    void DoScroll(const QString& command, const framework::Variant& arg1 = {},
                  const framework::Variant& arg2 = {}) override;
    // "Set" (on or off), "Update" (one timer tick), "Close", and the Eagle View button's
    // "EagleBt.MouseDown", "EagleBt.MouseUp" and "EagleBt.Paint".
    void DoEagle(const QString& command, const framework::Variant& value = {});
    // "PageSetup", "Print", and "DrawImage", which renders the scene rectangle area into the
    // rectangle rect of g (the printed page, or the exporter's picture).
    void DoPrint(const QString& command, framework::Graphics* g = nullptr, const HwRectPtr& rect = {},
                 const HwRectPtr& area = {});
    // Renders the scene rectangle area into the whole picture with the tessels' print pictures
    // at printScale, made for each band of the picture that reaches them and dropped after it.
    void PrintArea(framework::Picture& into, const HwRectPtr& area, double printScale);
    // Holds the screen still while a print takes its pictures of the scene.
    void Redraw(bool paint, const HwRectPtr& rect) override;

    // --- input: events, menus, mouse, dragging, keys, clipboard, editing ---
    // The keyboard: answers whether the key was used (False only while a mouse button is down).
    bool DoKeyDown(const QString& key);
    // Dragging the selected tessels: phase 0 press, 1 drag, 2 release; True when a release
    // sent a move to the operator.
    bool NodeDrag(std::int32_t phase);
    // Ends the gesture in progress without acting on it: the drag sprites go, the rubber band
    // and the click state are forgotten and no sprite keeps the mouse. Run when the mouse grab
    // is lost (the window is left in the middle of a gesture).
    void CancelGestures();

    // The dialogs the commands ask; each answers in place of the user when set (tests).
    // The colour picker: starts at colour, answers whether the user confirmed it (changed).
    void SetColorChooser(std::function<bool(framework::Color&)> chooser) {
        _colorChooser = std::move(chooser);
    }
    // (The file dialogs answer through the framework's stand-in, framework/FileChooser.h.)
    // The font chooser: the chosen font name, or "" when cancelled; unset, the shared font panel.
    void SetFontChooser(std::function<QString()> chooser) { _fontChooser = std::move(chooser); }
    // The save question before a modified window closes: the caption of the button pressed.
    void SetCloseQuestion(std::function<QString()> question) { _closeQuestion = std::move(question); }

protected:
    void OnOpen() override { Init(); }
    void OnClose() override { Destroy(); }

    bool OnMouseDown(std::int32_t px, std::int32_t py, const HwSpritePtr& sprite) override;
    void OnMouseDrag(std::int32_t px, std::int32_t py, const HwSpritePtr& sprite) override;
    void OnMouseUp(std::int32_t px, std::int32_t py, const HwSpritePtr& sprite) override;
    bool OnCancelEvent(const QString& eventName) override;
    void OnNextFrame() override;
    bool Event_KeyDown(const QString& key) override;
    bool Event_MouseWheel(int x, int y, int deltaX, int deltaY) override;
    bool event(QEvent* event) override;

private:
    // The tessel tree, the selection, the file and the properties of the document.
    qnCanvasDocument _document;
    std::shared_ptr<qnControlBox> _controlBox;
    std::shared_ptr<qnMainCanvasOperator> _operator;
    // The document window that holds the canvas, null outside one.
    qnMapWindow* _docWin = nullptr;
    std::int32_t _spaceX = 0; // horizontal gap between a tessel and its children
    std::int32_t _spaceY = 0; // vertical gap kept when tessels are placed and pushed apart
    // The state of the mouse gesture on this canvas.
    qnCanvasGestures _gestures;
    // Rectangles the canvas saw last, four sides from a named slot: the selected tessel's box
    // that the view was scrolled to show, and the pointer's box while a drag scrolls the view.
    enum OInts : std::size_t { kOldSelectionBox = 4, kOldDragBox = 8 };
    std::vector<std::int32_t> _oInts = std::vector<std::int32_t>(21, 0);
    // Whether a print holds the screen still.
    qnCanvasPrinting _printing;
    // The stand-ins for the dialogs and the memory probe, unset outside tests.
    std::function<bool(framework::Color&)> _colorChooser;
    std::function<QString()> _fontChooser;
    std::function<QString()> _closeQuestion;
    std::function<std::optional<std::int64_t>()> _availableMemory;
    // The zoom and Eagle View.
    qnCanvasView _view;
    // The stage's rectangle and picture, and the bounds of the tessels on it.
    qnCanvasStage _stage;
    // The progress window while DoProgress shows one.
    std::shared_ptr<HwProgressDialog> _progressWindow;
    // The rubber band of DoSelect "DragSelBox": "StartDrag", "Dragging", "FinishDrag".
    void _DragSelBox(const QString& phase);
    void _EnableMenuItems(framework::MenuItem& bar);
    // DoEvent's steps.
    void _UpdateCursor();
    void _DropFolderItems(const framework::Variant& items);
    void _CancelClose();
    void _NextFrame();
    void _Resized();
    // Whether the view has the size the control shows at the zoom.
    bool _ViewFitsControl() const;
    // DoMenu's steps.
    bool _Save();
    // "File_Save" for the close question: a failed write is told to the user and answers False.
    bool _SaveBeforeClose();
    bool _SaveAs();
    void _SelectAll();
    void _Copy(std::int32_t kind);
    void _Cut();
    // Pastes what the clipboard holds; a clipboard too large to read is refused with a message.
    void _Paste();
    void _PasteClipboard();
    // Runs the paste command (AddXml, AddText) of tessels read from characters of the clipboard,
    // caption naming their count for the user ("テッセル %1 個"): refused with a message when
    // they need more memory than there is, taken back with the history as it was when the memory
    // runs out all the same.
    void _PasteNew(const QString& command, const std::shared_ptr<qnNode>& parent,
                   const framework::Variant& pasted, const QString& caption, std::int64_t tessels,
                   std::int64_t characters);
    // DoControl's steps.
    void _InsertDataTessel(const QString& arg);
    void _LoadImage(const QString& arg);
    bool _DoStyleControl(const QString& command, const framework::Variant& arg);
    void _ChooseColor(const QString& arg);
    void _ChangeFontFromPanel();
    // DoKeyDown's arrows, Home and End.
    void _Navigate(char16_t code);
    void _SelectOnly(const std::shared_ptr<qnNode>& tessel);
    // Ends an edit of this canvas's tessels still open in the floating editor.
    void _ForgetEditor();
    // Scrolls the view, as far as its range allows, until wanted lies inside it; the range
    // first takes in every tessel as it now stands.
    void _ScrollToShowNow(const HwRect& wanted);
    // Where the editor of that size opens over the tessel, in the document window's
    // coordinates: at the tessel's text, kept inside the canvas.
    QPoint _EditorPlace(const qnNode& tessel, QSize editor);
    // The paste point of the control box's target arrow as a position text, or nil.
    framework::Variant _PastePoint() const;

    // "Update" of DoSelect: drops hidden tessels, then sets the control box from the selection.
    void _SelectUpdate();

    // --- View ---
    // The control of the document window by name, or null outside one.
    framework::Control* _WindowControl(const QString& name) const;
    // Whether the canvas is the focused control of its window.
    bool _IsFocusedControl() const;
    void _ScrollUpdate();
    // Scrolls the first top tessel into the middle of the view unless it is in view already: an
    // outline from elsewhere opens on it, and so does a document whose first view shows no top
    // tessel.
    void _ScrollToFirstTop();
    // Whether the box of any top tessel meets the view.
    bool _ViewMeetsATop() const;
    void _AutoScroll2();
    void _ZoomTo(double factor);
    void _ZoomShowAll();
    void _ZoomTail();
    void _PaintZoomButton();
    void _PaintEagleButton();
    void _DrawImage(framework::Graphics& g, const HwRectPtr& rect, const HwRectPtr& area);
    // --- document ---
    void _RestoreFromHead(const std::shared_ptr<framework::XmlNode>& head, double version);
    void _ReadBody(const std::shared_ptr<framework::XmlNode>& body, std::int32_t mode,
                   const std::shared_ptr<framework::FolderItem>& file);
    // --- stage ---
    std::shared_ptr<framework::Picture> _OpenStagePicture() const;
    std::shared_ptr<framework::Picture> _BuildStagePicture() const;
    QString _StageSizeLabel() const;
    QString _ThemeLabel() const;
    void _PaintStageButton(const QString& name, bool isTheme);
    void _HandleStageSizeMenu();
    void _HandleThemeMenu();
    // --- settings ---
    void _ShowSettingsDialog(bool focusStageSize);
    void _PaintSettingButton();
};
