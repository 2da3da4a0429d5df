/*
 * Stores an edit's operands in the dictionary it inherits from and reports the objects held there
 * to a reference visitor.
 */
#include "edit/HwUndoCommand.h"

using framework::Variant;

HwUndoCommand::HwUndoCommand(const HwUndoOperator* owner, const QString& commandType, const Variant& first,
                             const Variant& second, const Variant& third) {
    // Called from a constructor, this runs the version of this class, not a derived class's
    // override.
    Constructor(owner, commandType, first, second, third);
}

void HwUndoCommand::Constructor(const HwUndoOperator* owner, const QString& commandType, const Variant& first,
                                const Variant& second, const Variant& third) {
    (void)owner;
    type = commandType;
    Value(QStringLiteral("arg1"), first);
    Value(QStringLiteral("arg2"), second);
    Value(QStringLiteral("arg3"), third);
}

int HwUndoCommand::Bound(const QString& key) const {
    const Variant bound = Value(key);
    // The bound is the last index, so 2 means three entries, and -1 makes a loop from 0 up to it
    // run not once.
    return bound.IsNil() ? -1 : bound.IntegerValue();
}

void HwUndoCommand::DeclareReferences(framework::ReferenceVisitor& visitor) const {
    const int count = Count();
    for (int i = 0; i < count; ++i) {
        const Variant value = ValueAt(i);
        if (value.IsObject())
            visitor.Field(KeyAt(i), value.ObjectValue().get());
    }
}
