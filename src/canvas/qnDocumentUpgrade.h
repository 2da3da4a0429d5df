#pragma once

#include "framework/XmlDocument.h"

// Bringing documents of older versions of the program up to date. The old shape and stage
// paths are rewritten only where the document keeps such paths (the tessels' box styles and the
// stage picture), and the oldest files' element attributes are renamed, so that a user's own
// text that happens to look like a path or an attribute stays as it was typed.
namespace qnDocumentUpgrade {

// Rewrites the old shape, stage and control paths in every "boxStyle" and "canvas_stageImg"
// value, in the order the versions introduced them.
void UpgradePaths(const framework::XmlDocumentPtr& document);

// Whether any element has an attribute named "numbering": the mark of the oldest files.
bool HasOldElementAttributes(const framework::XmlDocumentPtr& document);

// Renames the oldest files' element attributes to today's: "Image" and "Image.*" to "image",
// "Link" to "link", "numbering" to "number", "LabelColor" to "labelColor".
void RenameOldElementAttributes(const framework::XmlDocumentPtr& document);

// The value with the path replacements applied, as UpgradePaths applies them.
QString UpgradePathValue(const QString& value);

} // namespace qnDocumentUpgrade
