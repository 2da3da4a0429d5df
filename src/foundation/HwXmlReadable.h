#pragma once

#include "framework/XmlNode.h"

// An object that writes its state into one XML element and reads it back from one.
class HwXmlReadable {
public:
    virtual ~HwXmlReadable() = default;

    // Takes the object's state from element; nothing happens when element is nil.
    virtual void XmlLoad(const framework::XmlNodePtr& element) = 0;
    // Writes the object's state into element, which the caller has created in a document.
    virtual void XmlSave(const framework::XmlNodePtr& element) = 0;
};
