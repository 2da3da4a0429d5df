#pragma once

#include "framework/Object.h"

#include <QStringList>
#include <vector>

// Three independent lists carried as one object, inside a variant or a dictionary entry, or
// handed to a routine that fills them. Its users give the lists their meaning.
class HwArrayObject : public framework::Object {
public:
    QString ClassName() const override { return QStringLiteral("HwArrayObject"); }

    QStringList strs;
    std::vector<double> nums;
    std::vector<framework::ObjectPtr> objs;
};
