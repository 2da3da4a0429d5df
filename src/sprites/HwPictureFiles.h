#pragma once

#include "framework/FileType.h"
#include "framework/FolderItem.h"
#include "framework/Picture.h"

#include <cstdint>

// Picture files read and written by their file type.
namespace HwPicture {

// The picture in the file: PNG with its mask, the first page of a PDF on white at one pixel per
// point, JPEG, or any other format the installed readers know. Nil for a nil or missing file
// and for one that cannot be read (PICT and Photoshop files among them).
framework::PicturePtr HwOpenAsPicture(const framework::FolderItemPtr& file);

// The registered picture types that HwOpenAsPicture reads, newest first and ";"-joined, for the
// open-file dialogs of pictures: HwGetFileTypeFilter("image") without the types no reader here
// knows (PICT and Photoshop).
QString HwOpenablePictureTypes();

// Writes the picture in the format the type's name tells (BMP, JPEG with the quality 0 to 100,
// TIFF with LZW at 72 dpi, PNG with the mask as alpha). A failure is shown in an alert and
// leaves no partial file; PICT and other formats cannot be written here. A nil file, picture
// or type raises NilObjectException.
void HwSaveAsPicture(const framework::FolderItemPtr& file, const framework::PicturePtr& picture,
                     const framework::FileTypePtr& fileType, std::int32_t quality);

} // namespace HwPicture
