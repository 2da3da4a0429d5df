#pragma once

#include "elements/qnSpriteElement.h"
#include "framework/Picture.h"

#include <QString>
#include <array>
#include <cstdint>

// A picture in the picture row of a tessel. Its value is "" (none), the URL of a picture file
// (any text containing "file://") or the picture itself as Base64 JPEG text; sizeType is the
// length of the shown picture's longer side, "0" for the picture's own size.
class qnElemImage : public qnSpriteElement {
public:
    qnElemImage();
    ~qnElemImage() override;

    QString ClassName() const override { return QStringLiteral("qnElemImage"); }

    void Draw(double scale) override;
    void NodeConnect(qnNode* tessel) override;
    // The shown size and the claim in the picture row.
    void Update1(bool force, bool& textChanged, bool& layoutChanged, bool& lineChanged, qnLayout& widths,
                 qnLayout& heights) override;
    void AddMenuItems(framework::MenuItem& menu, const qnNodeList& tessels) override;
    // Writes the value and size, and for a shown file picture a backup of it and, while a
    // document is written, two references relative to the document.
    void XmlSave(framework::XmlNode& el) override;
    // Reads them back and looks for a file picture: stored URL, relative references, the user.
    void XmlLoad(const framework::XmlNode& el) override;
    // "" or "value" is the value, "sizeType" the size rule.
    void SetaProp(const QString& prop, const QString& newValue) override;
    QString GetaProp(const QString& prop) override;
    // The double click that opens the picture, and the balloon with a file picture's path.
    bool DoMouseEvent(HwSprite* sprite, const QString& eventName, int x, int y) override;
    // The element-local "Copy": the source picture onto the clipboard.
    bool DoMenu(framework::MenuItem& item, bool thisNodeOnly) override;
    // Without a value or a backup, and with the usual or the blank size rule.
    bool IsUnset() const override;

    // The sprite's picture for a scale (0: the screen): the picture at its shown size, room
    // for the shadow right and below, and the shadow when the preferences ask for it.
    framework::PicturePtr _GetSpriteImage(double scale);
    // The source picture at its own size.
    framework::PicturePtr _GetSrcImage();

    // Whether a value names a picture file rather than holding the picture.
    static bool IsFileValue(const QString& value);
    // The recently used picture files, most recent first, as the preferences keep them.
    static QStringList RecentFiles();

    // value and sizeType as they stood at the last layout.
    std::array<QString, 2> _lastVals;
    // Width and height of the picture as shown at scale 1.
    std::array<std::int32_t, 2> size{0, 0};
    // The picture's offset inside the tessel's content area.
    std::array<std::int32_t, 2> xy{0, 0};
    // Room right of and below the picture for its shadow; 3 once connected.
    std::int32_t margin = 0;
    // The size rule of a new element.
    static inline const QString kNewSizeType = QStringLiteral("100");
    QString sizeType = kNewSizeType;
    // The backup the last load found, the value right after it and the size it was read with.
    QString _savedData;
    QString _savedValue;
    QString _savedSizeType;

private:
    void RememberRecentFile();
    void OpenPicture();
    void ShowBalloon(HwSprite& sprite);
};
