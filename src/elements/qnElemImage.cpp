#include "elements/qnElemImage.h"

#include "framework/Text.h"
#include "framework/XmlNode.h"

qnElemImage::qnElemImage() {
    name = QStringLiteral("image");
    type = QStringLiteral("Data");
}

qnElemImage::~qnElemImage() = default;

bool qnElemImage::IsFileValue(const QString& value) {
    return framework::TextContains(value, u"file://");
}

void qnElemImage::NodeConnect(qnNode* tessel) {
    qnElement::NodeConnect(tessel);
    if (margin == 0)
        margin = 3;
}

void qnElemImage::SetaProp(const QString& prop, const QString& newValue) {
    if (framework::TextEquals(prop, u"sizeType")) {
        sizeType = newValue;
        return;
    }
    qnElement::SetaProp(prop, newValue);
}

QString qnElemImage::GetaProp(const QString& prop) {
    if (framework::TextEquals(prop, u"sizeType"))
        return sizeType;
    return qnElement::GetaProp(prop);
}

void qnElemImage::XmlSave(framework::XmlNode& el) {
    el.SetAttribute(name, value);
    el.SetAttribute(QStringLiteral("image.sizeType"), sizeType);
}

void qnElemImage::XmlLoad(const framework::XmlNode& el) {
    // An absent size reads as "", which shows the picture at its own size.
    value = el.GetAttribute(name);
    sizeType = el.GetAttribute(QStringLiteral("image.sizeType"));
}
