#pragma once

#include "elements/qnSpriteElement.h"
#include "framework/Picture.h"

#include <QString>
#include <cstdint>
#include <vector>

// One small icon in the text row of a tessel, chosen by a short value: the common design of the
// check box, the status icon and the hide-children button. Each kind has one picture table,
// shared by all its elements: the quarter-size screen pictures first, then the full-size
// pictures that printing uses.
class qnIconElement : public qnSpriteElement {
public:
    ~qnIconElement() override;

    void Update1(bool force, bool& textChanged, bool& layoutChanged, bool& lineChanged, qnLayout& widths,
                 qnLayout& heights) override;
    void Draw(double scale) override;

    QString _lastVal;
    // The width claimed in the column before this element's claim: the icon's place in it.
    std::int32_t _spX = 0;
    // The kind's picture table; not owned.
    const std::vector<framework::PicturePtr>* _imgs = nullptr;

protected:
    // column: the index of the layout column the icon claims; claim: the width it claims there.
    qnIconElement(QString spriteName, int column, std::int32_t claim);

    // Fills a table of count full-size pictures from the resource paths, each followed by its
    // quarter-size copy: entries 0 to count - 1 are the copies, count to 2 count - 1 the files.
    static void FillTable(std::vector<framework::PicturePtr>& table, const QStringList& paths);

    // Whether the value shows an icon at all.
    virtual bool ShowsIcon() const { return !value.isEmpty(); }
    // The screen and print pictures of the value; null leaves the sprite's picture as it is.
    virtual framework::PicturePtr ScreenPicture() const = 0;
    virtual framework::PicturePtr PrintPicture() const = 0;
    // Places the sprite from the tessel's stored layout and its current picture.
    virtual void PlaceSprite() = 0;

    // The two-state button behaviour of a clickable icon: a press darkens it, a release on it
    // calls Toggle with the other value, the finger shows while the mouse is over it. Every
    // event of the icon is its own, so the tessel never sees it.
    bool DoToggleMouseEvent(const QString& eventName);
    // What a click on the icon does with the toggled value; by default sends it for this tessel.
    virtual void Toggle(const QString& newValue) { SendChange(newValue); }
    // Sends "ChangeElement" for this element and its own tessel alone to the document's undo
    // operator: one undo step that leaves the selection as it is.
    void SendChange(const QString& newValue);
    // The pointing finger while the mouse is over a clickable icon, the default cursor else.
    void SetFingerCursor(bool on) const;
    // Whether the canvas's last mouse position lies on the icon.
    bool IsMouseOnIcon() const;

    // The two-state kinds: shows the off picture for "1" and the on picture for any other value
    // again, after a press showed a darker one.
    void RestorePicture();
    // The two-state kinds' pictures: on screen the off picture for "1", the on picture for "2"
    // and none else; in print the on picture for "2" and the off picture else.
    framework::PicturePtr TwoStateScreenPicture() const;
    framework::PicturePtr TwoStatePrintPicture() const;

    int _column;
    std::int32_t _claim;
};
