/*
 * Multiplies, tests and prints the matrices that place content on a page. PDFUtil chains them with
 * operator* and turns the product into code through PDFCode.
 */
#include "pdf/PDFMatrix.h"

#include "pdf/PDFUtil.h"
#include "pdf/PDFVector.h"

PDFMatrix::PDFMatrix() {
    _values[0][0] = _values[1][1] = _values[2][2] = 1;
}

PDFMatrix::PDFMatrix(double a, double b, double c, double d, double e, double f) {
    _values[0] = {a, b, 0};
    _values[1] = {c, d, 0};
    _values[2] = {e, f, 1};
}

// Order matters: scaling by 2 times a shift of 10 takes x = 1 to 12, while the shift times the
// scaling takes it to 22.
PDFMatrix PDFMatrix::operator*(const PDFMatrix& other) const {
    PDFMatrix result;
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            const double first = _values[i][0] * other._values[0][j];
            const double second = _values[i][1] * other._values[1][j];
            const double partial = first + second;
            const double third = _values[i][2] * other._values[2][j];
            result._values[i][j] = partial + third;
        }
    }
    return result;
}

bool PDFMatrix::IsIdentity() const {
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            if (_values[i][j] != (i == j ? 1.0 : 0.0))
                return false;
        }
    }
    return true;
}

// The third column is not written, as PDF implies it to be 0, 0, 1. A shift by 10 and 20.5 gives
// "1 0 0 1 10 20.5 cm ".
QByteArray PDFMatrix::PDFCode(bool textMatrix) const {
    if (IsIdentity())
        return {};
    // a b c d e f
    static constexpr std::array<std::array<int, 2>, 6> kEntries{
        {{0, 0}, {0, 1}, {1, 0}, {1, 1}, {2, 0}, {2, 1}}};
    QByteArray code;
    for (const auto& [row, column] : kEntries)
        code += PDFUtil::FStr(_values[row][column], 3) + ' ';
    code += textMatrix ? "Tm " : "cm ";
    return code;
}

// The vector counts as (X, Y, 1), so row 2 adds the shift unscaled.
PDFVector PDFVector::operator*(const PDFMatrix& m) const {
    return {X * m.values(0, 0) + Y * m.values(1, 0) + m.values(2, 0),
            X * m.values(0, 1) + Y * m.values(1, 1) + m.values(2, 1)};
}
