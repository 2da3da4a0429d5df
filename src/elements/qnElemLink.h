#pragma once

#include "elements/qnIconElement.h"
#include "framework/FolderItem.h"
#include "framework/MenuItem.h"

#include <functional>

// The link of a tessel to a web address or a file or folder, kept as its value: a small icon
// after the check box opens it, a balloon names it, and the settings menu sets, opens, copies
// and removes it. A file link is stored with references relative to the document, so that it
// is found again when the document and its files move together.
class qnElemLink : public qnIconElement {
public:
    qnElemLink();
    ~qnElemLink() override;

    QString ClassName() const override { return QStringLiteral("qnElemLink"); }

    // "file://" anywhere, in any case: a file URL; ending in "/": a folder.
    static bool IsFileLink(const QString& link);
    static bool IsFolderLink(const QString& link);

    void Update1(bool force, bool& textChanged, bool& layoutChanged, bool& lineChanged, qnLayout& widths,
                 qnLayout& heights) override;
    void SetaProp(const QString& prop, const QString& newValue) override;
    // On screen the icon of the link, the linked item's own when it exists; printing above
    // scale 1 takes the full-size pictures.
    void Draw(double scale) override;

    void XmlSave(framework::XmlNode& el) override;
    void XmlLoad(const framework::XmlNode& el) override;
    // One note line per link: "File: " and the file's name, or "URL: " and the address.
    void ToString(QString& prefixText, QString& titleText, QString& suffixText, QString& noteText) override;

    void AddMenuItems(framework::MenuItem& menu, const qnNodeList& tessels) override;
    // The rows of the link that every selected tessel shares, at the top of the submenu.
    virtual void AddMenuItems2(framework::MenuItem& submenu);
    // Carries out "Append" (URL, File, Folder), "Open", "Copy" and "Show"; answers False always,
    // so that the item still goes on to the other elements.
    bool DoMenu(framework::MenuItem& item, bool thisNodeOnly) override;
    bool DoMouseEvent(HwSprite* sprite, const QString& eventName, int x, int y) override;

    // Opens a link as a release on its icon does: the program's own documents here, anything
    // else through the desktop (HwShowURL), which asks first where the link could run code.
    static void OpenLink(const QString& link);

    // Pops up the contents of a linked folder and answers the chosen row; tests answer in its
    // place.
    static std::function<framework::MenuItemPtr(const framework::MenuItemPtr&)>& PopUpMenu();

protected:
    framework::PicturePtr ScreenPicture() const override;
    framework::PicturePtr PrintPicture() const override;
    void PlaceSprite() override;

private:
    // The press on this link's icon, from the press to the release: its picture before it was
    // darkened, and whether the press opened the folder's menu.
    struct Press {
        framework::PicturePtr imgBkup;
        bool isFolderMenu = false;
    };
    Press _press;

    // A document of this program (".quor", ".opml"), which opens here.
    static bool IsOwnDocument(const framework::FolderItemPtr& item);
    framework::PicturePtr IconFor(bool fullSize) const;
    void FolderPopUp(HwSprite* sprite, const framework::FolderItemPtr& folder, int x, int y);
    void ShowBalloon(HwSprite* sprite);
    void Change(const QString& newValue, bool thisNodeOnly);
};
