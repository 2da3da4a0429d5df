/*
 * Turns numbers, strings and placements into PDF code. The placement functions collect elementary
 * matrices in a list, outermost first, and GetTransformMatrix multiplies them into one. Input
 * points are top-down page coordinates, which are flipped against the height before use because
 * PDF counts y upwards.
 */
#include "pdf/PDFUtil.h"

#include "pdf/PDFMatrix.h"
#include "pdf/PDFVector.h"

#include <QtGlobal>
#include <algorithm>
#include <cmath>

namespace PDFUtil {

// Uses fixed notation, as PDF numbers allow no exponent. With 3 decimals 12.5 goes from "12.500"
// to "12.5", 3 from "3.000" over "3." to "3", and -0.0004 from "-0.000" to "0".
QByteArray FStr(double value, int decimals) {
    if (!std::isfinite(value))
        return QByteArrayLiteral("0");
    const int places = std::clamp(decimals, 0, 10);
    QByteArray text = QByteArray::number(value, 'f', places);
    // Without decimals the zeros are significant: 100 must not shrink to "1".
    if (places > 0) {
        while (text.endsWith('0'))
            text.chop(1);
    }
    if (!text.isEmpty() && !std::isdigit(uchar(text.back())))
        text.chop(1);
    if (text.startsWith('-') &&
        std::all_of(text.begin() + 1, text.end(), [](char c) { return c == '0' || c == '.'; }))
        text.remove(0, 1);
    return text;
}

// Gives a byte order mark and big-endian UTF-16. Escaping works on bytes, not characters: U+0128
// has the low byte 0x28, an opening parenthesis, and gets a backslash before it. The enclosing
// parentheses are not part of the result.
QByteArray EncodeStringForPDF(const QString& text) {
    QByteArray out;
    out.reserve(2 + text.size() * 2 + 8);
    const auto put = [&out](uchar byte) {
        if (byte == 0x5C || byte == 0x28 || byte == 0x29)
            out += '\\';
        out += char(byte);
    };
    put(0xFE);
    put(0xFF);
    for (const QChar unit : text) {
        put(uchar(unit.unicode() >> 8));
        put(uchar(unit.unicode() & 0xFF));
    }
    return out;
}

// Returns the point where the origin now lies, or nothing when no matrix was added. A positive
// angle turns counterclockwise, since (1, 0) goes to (cos, sin).
std::optional<PDFVector> AppendRotationCode(double angle, const PDFVector& centre,
                                            std::vector<PDFMatrix>& list) {
    if (angle == 0)
        return std::nullopt;
    const double s = std::sin(angle);
    const double c = std::cos(angle);
    if (centre.X != 0 || centre.Y != 0)
        list.emplace_back(1, 0, 0, 1, centre.X, centre.Y);
    list.emplace_back(c, s, -s, c, 0, 0);
    return centre;
}

std::optional<PDFVector> AppendScalingCode(const PDFVector& scale, const PDFVector& centre,
                                           std::vector<PDFMatrix>& list) {
    if (scale.X == 1 && scale.Y == 1)
        return std::nullopt;
    if (centre.X != 0 || centre.Y != 0)
        list.emplace_back(1, 0, 0, 1, centre.X, centre.Y);
    list.emplace_back(scale.X, 0, 0, scale.Y, 0, 0);
    return centre;
}

PDFMatrix GetTransformMatrix(const std::optional<PDFVector>& position, double height, double rotation,
                             const std::optional<PDFVector>& rotationPoint,
                             const std::optional<PDFVector>& scale,
                             const std::optional<PDFVector>& scalePoint,
                             const std::optional<PDFVector>& size) {
    std::vector<PDFMatrix> list;
    // A missing pivot switches its rotation or scaling off.
    const bool rotating = rotationPoint && rotation != 0;
    const bool scaling = scale && (scale->X != 1 || scale->Y != 1) && scalePoint;
    const auto bottomUp = [height](const PDFVector& v) { return PDFVector(v.X, height - v.Y); };
    const PDFVector p = position ? bottomUp(*position) : PDFVector(0, height);
    std::optional<PDFVector> anchor;
    if (rotating && scaling) {
        const PDFVector r = bottomUp(*rotationPoint);
        const PDFVector s = bottomUp(*scalePoint);
        AppendRotationCode(rotation, r, list);
        // The origin already lies at the rotation point, so the scaling centre is given relative
        // to it.
        AppendScalingCode(*scale, s - r, list);
        anchor = s;
    } else if (rotating) {
        anchor = AppendRotationCode(rotation, bottomUp(*rotationPoint), list);
    } else if (scaling) {
        anchor = AppendScalingCode(*scale, bottomUp(*scalePoint), list);
    } else {
        list.emplace_back(1, 0, 0, 1, p.X, p.Y);
    }
    // Moves from the pivot to the position, inside the scaling. With height 800, scale 2 about
    // (100, 100), position (100, 150) and size 50 x 50, the shift is (0, -50); the result spans
    // (100, 600) to (200, 700), and the pivot stays at (100, 700).
    if (anchor && !p.Equals(*anchor)) {
        const PDFVector shift = p - *anchor;
        list.emplace_back(1, 0, 0, 1, shift.X, shift.Y);
    }
    if (size)
        list.emplace_back(size->X, 0, 0, size->Y, 0, 0);
    PDFMatrix result;
    // Later entries go on the left and so act on a point first, as with successive "cm" operators:
    // size, shift, scaling, then rotation.
    for (const PDFMatrix& m : list)
        result = m * result;
    return result;
}

QByteArray GetTransformCode(const std::optional<PDFVector>& position, double height, double rotation,
                            const std::optional<PDFVector>& rotationPoint,
                            const std::optional<PDFVector>& scale, const std::optional<PDFVector>& scalePoint,
                            const std::optional<PDFVector>& size) {
    return GetTransformMatrix(position, height, rotation, rotationPoint, scale, scalePoint, size)
        .PDFCode(false);
}

} // namespace PDFUtil

namespace PDFUtil {

void ClearFontCache() {
    // No font is ever loaded: the program embeds no text in its PDF files.
}

} // namespace PDFUtil
