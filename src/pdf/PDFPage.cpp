/*
 * Keeps one page's layout and contents and writes its page object. In a write, _AddObjects comes
 * first: it gathers resources, contents and content stream and builds the drawing code.
 * _GetPDFCode then refers to those objects by number, and _ClearReferences drops them at the end.
 * The physical size is not stored but is the visible size plus the margins.
 */
#include "pdf/PDFPage.h"

#include "framework/Exceptions.h"
#include "pdf/PDFContentStream.h"
#include "pdf/PDFDocumentPagesObject.h"
#include "pdf/PDFGraphicsState.h"
#include "pdf/PDFPageContentObject.h"
#include "pdf/PDFResourcesDictionary.h"
#include "pdf/PDFUtil.h"
#include "pdf/StringBuffer.h"

#include <algorithm>

// The visible size starts as the full physical size with margins of 0, and each setter takes its
// share: width 600 with side margins 50 and 30 leaves 520 visible.
PDFPage::PDFPage(double width, double height, std::int32_t left, std::int32_t right, std::int32_t top,
                 std::int32_t bottom)
    : VisibleWidth(width), VisibleHeight(height) {
    SetMarginLeft(left);
    SetMarginRight(right);
    SetMarginTop(top);
    SetMarginBottom(bottom);
}

// Takes out the first occurrence only. Content that is not on the page is ignored, whereas a bad
// index throws.
void PDFPage::Remove(const std::shared_ptr<PDFPageContentObject>& content) {
    const auto found = std::find(mContents.begin(), mContents.end(), content);
    if (found != mContents.end())
        Remove(std::int32_t(found - mContents.begin()));
}

void PDFPage::Remove(std::int32_t index) {
    if (index < 0 || index >= Count())
        throw framework::OutOfBoundsException();
    mContents.erase(mContents.begin() + index);
}

std::shared_ptr<PDFPageContentObject> PDFPage::Item(std::int32_t index) const {
    if (index < 0 || index >= Count())
        throw framework::OutOfBoundsException();
    return mContents[size_t(index)];
}

// The difference needs the old margin, so the visible size changes first: going from 50 to 20
// turns 520 visible into 550.
void PDFPage::SetMarginLeft(double value) {
    VisibleWidth += mMarginLeft - value;
    mMarginLeft = value;
}

void PDFPage::SetMarginRight(double value) {
    VisibleWidth += mMarginRight - value;
    mMarginRight = value;
}

void PDFPage::SetMarginTop(double value) {
    VisibleHeight += mMarginTop - value;
    mMarginTop = value;
}

void PDFPage::SetMarginBottom(double value) {
    VisibleHeight += mMarginBottom - value;
    mMarginBottom = value;
}

void PDFPage::_AddObjects(PDFObjectArray& objects, PDFDocumentInfoForPDFPage* info) {
    // A page met twice while objects are gathered is added once; _GetPDFCode clears the flag
    // again.
    if (AlreadyAdded)
        return;
    AlreadyAdded = true;
    mParentPagesObject = info ? info->PagesObject : nullptr;
    if (info && info->ResourcesObject) {
        mResourcesObject = info->ResourcesObject;
    } else {
        mResourcesObject = std::make_shared<PDFResourcesDictionary>();
        mResourcesObject->_AddObjects(objects, nullptr);
    }
    const bool embedFonts = info && info->EmbedFonts;
    for (const auto& content : mContents)
        framework::CheckNotNil(content, "page content")->_AddObjects(objects, *mResourcesObject, embedFonts);
    mContentsObject = std::make_shared<PDFContentStream>();
    mContentsObject->_AddObjects(objects, nullptr);
    // Must follow the loop over the contents: they enter their XObjects in the resources there,
    // and the drawing code names an XObject by its position in that list.
    mContentsObject->Content = ContentCode();
    mObjectIndex = AppendTo(objects);
}

QByteArray PDFPage::ContentCode() {
    const auto fstr = [](double v) { return PDFUtil::FStr(v, 3); };
    StringBuffer code;
    // Moves the origin to the lower left corner of the visible area; the clip rectangle and all
    // contents count from there.
    if (mMarginLeft != 0 || mMarginBottom != 0)
        code.Append("1 0 0 1 " + fstr(mMarginLeft) + " " + fstr(mMarginBottom) + " cm" + PDFUtil::kLF);
    if (VisibleWidth != PhysicalWidth() || VisibleHeight != PhysicalHeight())
        code.Append("0 0 " + fstr(VisibleWidth) + " " + fstr(VisibleHeight) + " re W n" + PDFUtil::kLF);
    PDFGraphicsState state;
    for (const auto& content : mContents)
        code.Append(content->_GetPDFCode(mResourcesObject->XObjects, VisibleHeight, state));
    return code.ToString().bytes;
}

QByteArray PDFPage::_GetPDFCode(std::int64_t byteOffset) {
    AlreadyAdded = false;
    mByteOffset = byteOffset;
    framework::CheckNotNil(mParentPagesObject, "page tree");
    framework::CheckNotNil(mContentsObject, "content stream");
    framework::CheckNotNil(mResourcesObject, "resources");
    const auto fstr = [](double v) { return PDFUtil::FStr(v, 3); };
    return ObjectNumber() + " 0 obj << /Type /Page /Parent " + Reference(*mParentPagesObject) +
           " /MediaBox [ 0 0 " + fstr(PhysicalWidth()) + " " + fstr(PhysicalHeight()) + " ] /Contents " +
           Reference(*mContentsObject) + " /Resources " + Reference(*mResourcesObject) + " >> endobj" +
           PDFUtil::kLF;
}

// The contents go too, so Count() is 0 afterwards.
void PDFPage::_ClearReferences() {
    mContentsObject.reset();
    mParentPagesObject.reset();
    mResourcesObject.reset();
    mContents = {};
}
