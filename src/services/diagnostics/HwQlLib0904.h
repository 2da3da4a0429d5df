#pragma once

#include "framework/Object.h"

#include <QString>
#include <cstdint>

// Debug-mode diagnostics of which objects are alive and what holds them, written to the trace.
namespace HwQlLib0904 {

// For each name of the comma-separated list, traces "[name]" and then one line for each live
// object whose class name contains it: "-- " class "(" n ")", its object number and the number
// of references to it that live objects declare.
void HwDebugClasses(const QString& classList);

// Traces each field of the object, and each item of its object arrays, that holds an object of
// a listed class, and walks on into the items of its object arrays. Each object is walked once
// per call, so a cycle ends. NilObjectException for a nil object.
void HwFindReference(const framework::Object* object, const QString& classList, std::int32_t depth);

} // namespace HwQlLib0904
