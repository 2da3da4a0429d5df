#pragma once

#include "elements/Forward.h"

#include <QString>
#include <QStringList>
#include <memory>

// The scheme every element block of the selection's settings menu follows: a disabled
// header, a submenu titled after the checked item ("   --" when none is), a separator.
namespace qnElementMenu {

// The value that marks a selection whose tessels differ; no item carries it.
inline const QString kMixed = QStringLiteral("-1");
// The submenu title while no item bears a check mark.
inline const QString kNoChoiceTitle = QStringLiteral("   --");
inline const QString kNoneCaption = QStringLiteral("なし");

// Captions and the values they stand for, entry by entry.
struct Choices {
    QStringList names;
    QStringList values;
    static Choices Split(const QString& names, const QString& nameSeparator, const QString& values,
                         const QString& valueSeparator);
};

// The fields of a tag joined by the character 0.
QString JoinTag(const QStringList& fields);
// "ChangeElement", path, value.
QString ValueTag(const QString& path, const QString& value);

// The element property (path "name" or "name.property") of the first tessel, or kMixed as soon
// as another tessel holds a different text.
QString SelectionValue(const qnNodeList& tessels, const QString& path);

// Appends an item with that text and tag and answers it.
std::shared_ptr<framework::MenuItem> Append(framework::MenuItem& menu, const QString& text,
                                            const QString& tag = {});
// Appends a disabled header.
void AppendHeader(framework::MenuItem& menu, const QString& text);
// Checks the item when its value is the current one and then titles the submenu after it.
void CheckIfCurrent(framework::MenuItem& submenu, framework::MenuItem& item, const QString& itemValue,
                    const QString& current);
// Appends a value item (value tag for path) and checks it when it holds the current value.
std::shared_ptr<framework::MenuItem> AppendValueItem(framework::MenuItem& submenu, const QString& text,
                                                     const QString& path, const QString& itemValue,
                                                     const QString& current);

// The shared block of the number, check box and status kinds: header, submenu with "なし",
// a separator and the choices, then a separator.
void AddValueBlock(framework::MenuItem& menu, const qnNodeList& tessels, const QString& elementName,
                   const QString& header, const Choices& choices);

} // namespace qnElementMenu
