#pragma once

#include "foundation/HwDictionary.h"
#include "framework/Variant.h"

#include <QString>
#include <memory>

class HwUndoOperator;
class HwUndoCommand;
using HwUndoCommandPtr = std::shared_ptr<HwUndoCommand>;

// One recorded edit: the command's type, its three operands under "arg1" to "arg3" and whatever
// its handlers keep to undo and redo it, all in the dictionary. Lists are kept as a bound key
// holding the last index (-1 for none) and one key per entry and column, the column's prefix
// followed by the entry's index in decimal.
class HwUndoCommand : public HwDictionary {
public:
    HwUndoCommand() = default;
    // Constructor(operator, type, first, second, third); the operator is accepted and not kept.
    HwUndoCommand(const HwUndoOperator* owner, const QString& commandType, const framework::Variant& first,
                  const framework::Variant& second, const framework::Variant& third);

    QString ClassName() const override { return QStringLiteral("HwUndoCommand"); }

    virtual void Constructor(const HwUndoOperator* owner, const QString& commandType,
                             const framework::Variant& first, const framework::Variant& second,
                             const framework::Variant& third);

    // The list entry key: prefix followed by index ("ndNew_" and 2 give "ndNew_2").
    static QString Key(const QString& prefix, int index) { return prefix + QString::number(index); }
    framework::Variant Entry(const QString& prefix, int index) const { return Value(Key(prefix, index)); }
    void SetEntry(const QString& prefix, int index, const framework::Variant& value) {
        Value(Key(prefix, index), value);
    }
    // "ndBound" or another bound key as an integer; a missing bound reads as -1 (no entries).
    int Bound(const QString& key = QStringLiteral("ndBound")) const;

    void DeclareReferences(framework::ReferenceVisitor& visitor) const override;

    QString type;
    bool isFirstCommand = false;
    bool isRedo = false;
};
