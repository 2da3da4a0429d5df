#pragma once

#include "elements/qnElement.h"

#include <QString>
#include <array>
#include <cstdint>

// A picture in the picture row of a tessel. Its value is "" (none), the URL of a picture file
// (any text containing "file://") or the picture itself as Base64 JPEG text; sizeType is the
// length of the shown picture's longer side, "0" for the picture's own size.
class qnElemImage : public qnElement {
public:
    qnElemImage();
    ~qnElemImage() override;

    QString ClassName() const override { return QStringLiteral("qnElemImage"); }

    void NodeConnect(qnNode* tessel) override;
    void XmlSave(framework::XmlNode& el) override;
    void XmlLoad(const framework::XmlNode& el) override;
    // "" or "value" is the value, "sizeType" the size rule.
    void SetaProp(const QString& prop, const QString& newValue) override;
    QString GetaProp(const QString& prop) override;

    // Whether a value names a picture file rather than holding the picture.
    static bool IsFileValue(const QString& value);

    // value and sizeType as they stood at the last layout.
    std::array<QString, 2> _lastVals;
    // Width and height of the picture as shown at scale 1.
    std::array<std::int32_t, 2> size{0, 0};
    // The picture's offset inside the tessel's content area.
    std::array<std::int32_t, 2> xy{0, 0};
    // Room right of and below the picture for its shadow; 3 once connected.
    std::int32_t margin = 0;
    QString sizeType = QStringLiteral("100");
    // The backup the last load found, the value right after it and the size it was read with.
    QString _savedData;
    QString _savedValue;
    QString _savedSizeType;
};
