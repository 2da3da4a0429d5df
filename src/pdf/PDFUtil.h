#pragma once

#include <QByteArray>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

class PDFMatrix;
struct PDFVector;

// Number tokens, text strings and placement transforms of all PDF code the writer produces.
namespace PDFUtil {

// The one line end of PDF code.
inline const QByteArray kLF = QByteArrayLiteral("\n");

// The number as a PDF token with at most `decimals` fraction digits (0 to 10), trailing zeros
// and a bare point dropped, never "-0", "." as the decimal point whatever the locale.
QByteArray FStr(double value, int decimals);
// The bytes to write between "(" and ")": a UTF-16BE byte-order mark, the text in UTF-16BE,
// backslash, "(" and ")" bytes escaped.
QByteArray EncodeStringForPDF(const QString& text);

// The matrix that places a unit square: stretched to size, its bottom-left corner at position
// (given top-down, from the top edge of an area of the given height), scaled about the scale
// point and turned by rotation (radians) about the rotation point.
PDFMatrix GetTransformMatrix(const std::optional<PDFVector>& position, double height, double rotation,
                             const std::optional<PDFVector>& rotationPoint,
                             const std::optional<PDFVector>& scale,
                             const std::optional<PDFVector>& scalePoint,
                             const std::optional<PDFVector>& size);
// The "cm" code of that matrix; empty for the identity.
QByteArray GetTransformCode(const std::optional<PDFVector>& position, double height, double rotation,
                            const std::optional<PDFVector>& rotationPoint,
                            const std::optional<PDFVector>& scale, const std::optional<PDFVector>& scalePoint,
                            const std::optional<PDFVector>& size);
// Append a rotation (or a scaling) about centre to the list; the centre, or nothing when the
// angle is 0 (or the scale is exactly 1, 1).
std::optional<PDFVector> AppendRotationCode(double angle, const PDFVector& centre,
                                            std::vector<PDFMatrix>& list);
std::optional<PDFVector> AppendScalingCode(const PDFVector& scale, const PDFVector& centre,
                                           std::vector<PDFMatrix>& list);

// Empties the writer's cache of loaded fonts; called at the end of every write.
void ClearFontCache();

} // namespace PDFUtil
