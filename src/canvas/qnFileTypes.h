#pragma once

#include "framework/FileType.h"

// The file types of the program's own files: the document format, plain OPML outlines and a
// combined type covering both, made once at start-up and kept for the whole run.
namespace qnFileTypes {

// Makes the three types, in the order document, OPML, combined. Start-up runs it once, before
// the library's own types; a second call changes nothing.
void Initialize();

// "Quorlane/Document" (".quor"); nil before Initialize.
framework::FileTypePtr qlDocument();
// "Quorlane/Opml" (".opml"); nil before Initialize.
framework::FileTypePtr qlOpml();
// "Quorlane/All" (".quor;.opml"), with no Mac codes; nil before Initialize.
framework::FileTypePtr qlDocAll();

// Registers the three with the file-type registry, newest last, so that the registry finds the
// combined type first, then OPML, then the document type.
void Register();

// The document type's extension list, ".quor" also before Initialize.
QString DocumentExtensions();

} // namespace qnFileTypes
