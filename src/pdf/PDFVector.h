#pragma once

class PDFMatrix;

// A point or size of the PDF writer, in points.
struct PDFVector {
    double X = 0;
    double Y = 0;

    PDFVector() = default;
    PDFVector(double x, double y) : X(x), Y(y) {}

    PDFVector operator-(const PDFVector& other) const { return {X - other.X, Y - other.Y}; }
    bool Equals(const PDFVector& other) const { return X == other.X && Y == other.Y; }
    // The point as the row vector (x, y, 1) times the matrix.
    PDFVector operator*(const PDFMatrix& matrix) const;
};
