#include "foundation/HwDictionary.h"

#include "foundation/HwXML.h"
#include "foundation/strings/HwString2.h"
#include "framework/Exceptions.h"
#include "framework/SystemLog.h"
#include "framework/Text.h"
#include "framework/XmlDocument.h"
#include "framework/XmlStore.h"

#include <QHash>

using framework::Variant;
using framework::XmlNodePtr;

namespace {

const QString kNestedPrefix = QStringLiteral("_hwd");
// The value by which the older form marked a nested dictionary.
const QString kOldNestedMark = QStringLiteral("_hwdic_");

void CheckIndex(int index, const char* what) {
    if (index < 0)
        throw framework::OutOfBoundsException(
            QStringLiteral("%1 %2 is negative").arg(QLatin1String(what)).arg(index));
}

// The direct child elements by name without regard to case, the first of each name, each
// handed out once: names that differ only in case reach one element, and reading it for each
// of them would multiply the work by every level of nesting.
class ChildIndex {
public:
    explicit ChildIndex(const XmlNodePtr& element) : _element(element) {}

    XmlNodePtr Take(const QString& name) {
        if (!_built) {
            for (XmlNodePtr child = _element->FirstChild(); child; child = child->NextSibling())
                _children.insert(child->Name().toCaseFolded(), child);
            _built = true;
        }
        const auto found = _children.find(name.toCaseFolded());
        if (found == _children.end())
            return nullptr;
        XmlNodePtr child = found.value();
        found.value() = nullptr;
        return child;
    }

private:
    XmlNodePtr _element;
    bool _built = false;
    QHash<QString, XmlNodePtr> _children;
};

} // namespace

HwDictionary::HwDictionary(const std::vector<Variant>& values) {
    Constructor(values);
}

void HwDictionary::Remove(int index) {
    if (index < 0 || index >= Count())
        return;
    _keys.removeAt(index);
    _values.erase(_values.begin() + index);
    _keyIndex.Drop();
}

int HwDictionary::KeyPos(const QString& key) const {
    return _keyIndex.Find(_keys, key);
}

int HwDictionary::ValuePos(const Variant& value) const {
    for (std::size_t i = 0; i < _values.size(); ++i)
        if (_values[i].Equals(value))
            return int(i);
    return -1;
}

int HwDictionary::Count() const {
    return int(_keys.size());
}

QString HwDictionary::KeyAt(int index) const {
    CheckIndex(index, "Index");
    return index < Count() ? _keys[index] : QString();
}

Variant HwDictionary::ValueAt(int index) const {
    CheckIndex(index, "Index");
    return index < Count() ? _values[std::size_t(index)] : Variant();
}

void HwDictionary::RemoveAll() {
    _keys.clear();
    _values.clear();
    _keyIndex.Drop();
}

void HwDictionary::Insert(int index, const QString& key, const Variant& value) {
    if (index < 0 || index > Count())
        throw framework::OutOfBoundsException(QStringLiteral("Cannot insert at index %1").arg(index));
    _keys.insert(index, key);
    _values.insert(_values.begin() + index, value);
    if (index == Count() - 1)
        _keyIndex.Appended(_keys, index);
    else
        _keyIndex.Drop();
}

Variant HwDictionary::Operator_Lookup(const QString& name) const {
    return Value(name);
}

void HwDictionary::Operator_Lookup(const QString& name, const Variant& value) {
    Value(name, value);
}

void HwDictionary::Value(const QString& key, const Variant& value) {
    const int index = KeyPos(key);
    if (index < 0) {
        _keys.append(key);
        _values.push_back(value);
        _keyIndex.Appended(_keys, Count() - 1);
        return;
    }
    _values[std::size_t(index)] = value;
}

Variant HwDictionary::Value(const QString& key) const {
    const int index = KeyPos(key);
    return index < 0 ? Variant() : _values[std::size_t(index)];
}

void HwDictionary::Move(int from, int to) {
    CheckIndex(from, "Move from");
    const int last = Count() - 1;
    if (from > last || to > last || from == to)
        return;
    // A target before the first entry moves the entry to the front.
    const int target = from < to ? to : std::max(to, -1) + 1;
    const QString key = _keys.takeAt(from);
    const Variant value = _values[std::size_t(from)];
    _values.erase(_values.begin() + from);
    _keys.insert(target, key);
    _values.insert(_values.begin() + target, value);
    _keyIndex.Drop();
}

void HwDictionary::XmlSave(const XmlNodePtr& element) {
    const int count = Count();
    for (int i = 0; i < count; ++i) {
        const QString key = KeyAt(i);
        if (key.isEmpty())
            continue;
        const Variant value = ValueAt(i);
        framework::CheckNotNil(element, "XML element");
        const bool nested = std::dynamic_pointer_cast<HwXmlReadable>(value.ObjectValue()) != nullptr;
        // A name that another reader let in cannot be written: the entry is dropped so that
        // the rest still saves.
        if (!nested && !framework::IsXmlName(key)) {
            framework::DebugLog(
                QStringLiteral("HwDictionary.XmlSave: dropped the entry \"%1\", no XML name").arg(key));
            continue;
        }
        if (auto readable = std::dynamic_pointer_cast<HwXmlReadable>(value.ObjectValue())) {
            const QString name = kNestedPrefix + QString::number(i);
            element->SetAttribute(name, key);
            XmlNodePtr child = element->AppendChild(element->OwnerDocument()->CreateElement(name));
            readable->XmlSave(child);
        } else if (value.IsObject()) {
            element->SetAttribute(key, QString());
        } else {
            element->SetAttribute(key, value.StringValue());
        }
    }
}

void HwDictionary::XmlLoad(const XmlNodePtr& element) {
    XmlLoadAtDepth(element, 0);
}

void HwDictionary::XmlLoadAtDepth(const XmlNodePtr& element, int depth) {
    if (!element)
        return;
    if (depth >= kHwMaxXmlDepth)
        throw framework::XmlException(
            QStringLiteral("The dictionary is nested more than %1 levels deep.").arg(kHwMaxXmlDepth));
    ChildIndex children(element);
    const int count = element->AttributeCount();
    for (int i = 0; i < count; ++i) {
        const framework::XmlAttribute attribute = element->AttributeAt(i);
        if (attribute.Value == kOldNestedMark) {
            auto nested = std::make_shared<HwDictionary>();
            nested->XmlLoadAtDepth(children.Take(kOldNestedMark + attribute.Name), depth + 1);
            Value(attribute.Name, nested);
        } else if (framework::TextStartsWith(attribute.Name, kNestedPrefix)) {
            auto nested = std::make_shared<HwDictionary>();
            nested->XmlLoadAtDepth(children.Take(attribute.Name), depth + 1);
            Value(attribute.Value, nested);
        } else {
            Value(attribute.Name, attribute.Value);
        }
    }
}

void HwDictionary::Append(const QString& key, const Variant& value) {
    Insert(Count(), key, value);
}

void HwDictionary::Constructor(const std::vector<Variant>& values) {
    for (std::size_t i = 0; i + 1 < values.size(); i += 2)
        Value(values[i].StringValue(), values[i + 1]);
}

void HwDictionary::CopyTo(const HwDictionaryPtr& target) const {
    framework::CheckNotNil(target, "target dictionary");
    const int count = Count();
    for (int i = 0; i < count; ++i) {
        const Variant& value = _values[std::size_t(i)];
        if (auto nested = value.ObjectAs<HwDictionary>())
            target->Value(_keys[i], nested->Duplicate());
        else
            target->Value(_keys[i], value);
    }
}

HwDictionaryPtr HwDictionary::Duplicate() const {
    auto copy = std::make_shared<HwDictionary>();
    CopyTo(copy);
    return copy;
}

QString HwDictionary::ToString() const {
    QStringList entries;
    const int count = Count();
    for (int i = 0; i < count; ++i) {
        const Variant& value = _values[std::size_t(i)];
        const auto nested = value.ObjectAs<HwDictionary>();
        entries.append(_keys[i] + QStringLiteral(": ") +
                       (nested ? nested->ToString() : HwString2::HwStr(value)));
    }
    return QStringLiteral("{ ") + entries.join(QStringLiteral(", ")) + QStringLiteral(" }");
}

HwDictionaryPtr HwDictionary::ValueD(const QString& key, bool create) const {
    HwDictionaryPtr found = Value(key).ObjectAs<HwDictionary>();
    if (!found && create)
        return std::make_shared<HwDictionary>();
    return found;
}
