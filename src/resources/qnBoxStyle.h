#pragma once

#include "framework/Color.h"
#include "sprites/HwSlicePicture.h"

#include <QString>
#include <array>
#include <cstdint>
#include <memory>

class HwINIObject;
class HwRect;

// The shape of a tessel's box: a nine-slice picture read from a ".box" file, with the text
// margins, the default text colour, whether the box takes the line colour, and where the
// connecting lines join it. Made only by the resource cache and shared, read-only, by every
// tessel that uses the shape.
class qnBoxStyle : public HwSlicePicture {
public:
    // Reads the ".box" file at the resource path; a missing file leaves every field at zero.
    explicit qnBoxStyle(const QString& path);
    QString ClassName() const override { return QStringLiteral("qnBoxStyle"); }

    framework::Color textColor = framework::Color::RGB(0, 0, 0);
    std::int32_t textMarginY = 0;
    std::int32_t textMarginX = 0;
    bool isLine = false;
    std::int32_t lineL = 0;
    std::int32_t lineY = 0;
    std::int32_t lineR = 0;

    // A tessel's joints in its own frame, from its box and inner box: (0) the y of the joints,
    // 0 on the centre line; (1) the x of the left joint; (2) the x of the right joint.
    void GetLineYLR(std::array<std::int32_t, 3>& joints, const HwRect& box, const HwRect& inner);
    // (0..3) left, top, right, bottom margin, (4) horizontal and (5) vertical text margin for a
    // box of w x h (content: w x h is the text area's size). A sliced shape sets all six; a
    // shape stretched whole sets only the entries that hold 0.
    void GetAllMargins(std::array<std::int32_t, 6>& margins, double w, double h, bool content);

private:
    qnBoxStyle(const QString& path, const std::shared_ptr<HwINIObject>& ini);
    void ReadBox(const HwINIObject& ini);
};

using qnBoxStylePtr = std::shared_ptr<qnBoxStyle>;
