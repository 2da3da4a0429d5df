#pragma once

#include <QByteArray>
#include <array>

// The 3x3 affine matrix of placed content: the PDF matrix [a b c d e f] as the rows
// (a, b, 0), (c, d, 0), (e, f, 1), points being row vectors on its left.
class PDFMatrix {
public:
    // The identity.
    PDFMatrix();
    PDFMatrix(double a, double b, double c, double d, double e, double f);

    // self x other: a point is transformed by self first, then by other.
    PDFMatrix operator*(const PDFMatrix& other) const;
    // True only when every entry equals the identity's exactly.
    bool IsIdentity() const;
    // The six numbers and "Tm " (textMatrix) or "cm "; empty for the identity.
    QByteArray PDFCode(bool textMatrix) const;

    double& values(int row, int column) { return _values[row][column]; }
    double values(int row, int column) const { return _values[row][column]; }

private:
    std::array<std::array<double, 3>, 3> _values{};
};
