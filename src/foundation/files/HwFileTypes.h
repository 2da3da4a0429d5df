#pragma once

#include "framework/FileType.h"

// The thirteen file types of the library, made once at start-up by Initialize.
// Each getter answers nil before that.
namespace HwFileTypes {

// Creates the thirteen types and makes each known to the file dialogs.
void Initialize();

framework::FileTypePtr ImageGif();
framework::FileTypePtr ImageJpeg();
framework::FileTypePtr ImagePict();
framework::FileTypePtr ImageTiff();
framework::FileTypePtr ImagePng();
framework::FileTypePtr ImageBmp();
framework::FileTypePtr TextPlain();
framework::FileTypePtr ImagePhotoshop();
framework::FileTypePtr ImagePdf();
framework::FileTypePtr TextOpml();
framework::FileTypePtr TextXml();
framework::FileTypePtr ImageAll();
framework::FileTypePtr WindowsIcon();

} // namespace HwFileTypes
