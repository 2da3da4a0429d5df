/*
 * Reports on live objects through the trace, in two ways that both rest on DeclareReferences, by
 * which an object names what it holds. HwDebugClasses takes a snapshot of the live objects with
 * their reference counts and prints those whose class name matches. HwFindReference starts at one
 * object, walks on through its arrays and prints each place that holds a listed class. Sizes of
 * pictures found on that walk add up in psize, which keeps its total from one call to the next.
 */
#include "services/diagnostics/HwQlLib0904.h"

#include "framework/Exceptions.h"
#include "framework/Numbers.h"
#include "framework/Picture.h"
#include "framework/Text.h"
#include "framework/Thread.h"
#include "services/diagnostics/HwTrace.h"

#include <QStringList>
#include <algorithm>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace HwQlLib0904 {

namespace {

QStringList SplitClassList(const QString& classList) {
    // Spaces go everywhere, not just around the commas, so "A, B" gives "A" and "B".
    QString text = classList;
    return text.remove(QLatin1Char(' ')).split(QLatin1Char(','));
}

// Every field and array item that a live object declares, counted by the object it holds.
std::unordered_map<const framework::Object*, long> DeclaredReferenceCounts() {
    struct Counter : framework::ReferenceVisitor {
        std::unordered_map<const framework::Object*, long> counts;
        void Field(const QString&, const framework::Object* value) override {
            // An object held by two fields, or twice in one array, counts twice.
            if (value)
                ++counts[value];
        }
        void ArrayItems(const QString&, const std::vector<const framework::Object*>& items) override {
            for (const framework::Object* item : items)
                if (item)
                    ++counts[item];
        }
    } counter;
    framework::Object::ForEachLiveObject(
        [&](const framework::Object& object) { object.DeclareReferences(counter); });
    return counter.counts;
}

struct LiveObject {
    QString className;
    std::uint64_t id;
    long references;
};

// The live objects in the order they were made, read once.
std::vector<LiveObject> LiveObjects() {
    // Counting comes first, in a pass of its own, because an object made early can be held by one
    // made late. An object that no live object declares has no entry and gets 0.
    const auto references = DeclaredReferenceCounts();
    std::vector<LiveObject> live;
    framework::Object::ForEachLiveObject([&](const framework::Object& object) {
        const auto found = references.find(&object);
        // Names and numbers are stored instead of pointers, so the list stays usable if an object
        // goes away while its lines are being traced.
        live.push_back(
            {object.ClassName(), object.ObjectID(), found == references.end() ? 0 : found->second});
    });
    std::sort(live.begin(), live.end(), [](const LiveObject& a, const LiveObject& b) { return a.id < b.id; });
    return live;
}

// Kilobytes of pixel data of every picture reported since the program started.
std::int32_t psize = 0;

QString SizeText(const framework::Object& found) {
    const auto* picture = dynamic_cast<const framework::Picture*>(&found);
    if (!picture)
        return {};
    // A depth of 0 is counted as 32 bits for each pixel.
    const int bits = picture->Depth() == 0 ? 32 : picture->Depth();
    // Dividing by 8192 turns bits into kilobytes: 640 by 480 at 32 bits adds 1200. The product is
    // made in double, since large pictures would overflow an int. The text shows the running
    // total, not this picture's own size, and a picture found in two places is added twice.
    psize = framework::ToInt32(double(psize) + double(picture->Width()) * picture->Height() * bits / 8192.0);
    return QStringLiteral(" (total size: ") + QString::number(psize) + QStringLiteral(")");
}

// The fields of one object, collected before any of them is reported or walked.
struct DeclaredFields : framework::ReferenceVisitor {
    struct Entry {
        QString name;
        bool isArray;
        std::vector<const framework::Object*> objects;
    };
    std::vector<Entry> entries;
    void Field(const QString& name, const framework::Object* value) override {
        entries.push_back({name, false, {value}});
    }
    void ArrayItems(const QString& name, const std::vector<const framework::Object*>& items) override {
        entries.push_back({name, true, items});
    }
};

void FindReferenceIn(const framework::Object& object, const QStringList& names,
                     std::unordered_set<const framework::Object*>& visited) {
    // The object is marked before its fields are read, so an array that leads back to it returns
    // here at once.
    if (!visited.insert(&object).second)
        return;
    DeclaredFields fields;
    object.DeclareReferences(fields);
    const QString holder = object.ClassName() + QStringLiteral(".");
    for (const DeclaredFields::Entry& entry : fields.entries) {
        framework::LoopYield();
        for (const framework::Object* item : entry.objects) {
            if (!item)
                continue;
            const QString itemClass = item->ClassName();
            if (framework::TextArrayIndexOf(names, itemClass) >= 0) {
                // A match in an array reads like "Picture >> Holder.items.ArrayItem (total size:
                // 1200)"; a plain field has no ".ArrayItem".
                const QString where =
                    holder + entry.name + (entry.isArray ? QStringLiteral(".ArrayItem") : QString());
                HwTrace::HwTrace(itemClass + QStringLiteral(" >> ") + where + SizeText(*item));
            }
            // Items are walked whether or not their class is listed. An object in a plain field is
            // reported but not entered.
            if (entry.isArray)
                FindReferenceIn(*item, names, visited);
        }
    }
}

} // namespace

void HwDebugClasses(const QString& classList) {
    QStringList names = SplitClassList(classList);
    for (QString& name : names)
        name = name.trimmed();
    for (const QString& name : names) {
        HwTrace::HwTrace(QStringLiteral("[") + name + QStringLiteral("]"));
        // Read again for each name and after the heading is traced, so whatever that tracing made
        // is already in the list.
        const std::vector<LiveObject> live = LiveObjects();
        int n = 0;
        for (const LiveObject& object : live) {
            framework::LoopYield();
            if (!framework::TextContains(object.className, name))
                continue;
            HwTrace::HwTrace(QStringLiteral("-- ") + object.className + QStringLiteral("(") +
                                 QString::number(n) + QStringLiteral(")"),
                             QString::number(object.id), QString::number(object.references));
            ++n;
        }
    }
}

void HwFindReference(const framework::Object* object, const QString& classList, std::int32_t) {
    framework::CheckNotNil(object, "object");
    std::unordered_set<const framework::Object*> visited;
    FindReferenceIn(*object, SplitClassList(classList), visited);
}

} // namespace HwQlLib0904
