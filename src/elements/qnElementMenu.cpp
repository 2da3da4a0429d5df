#include "elements/qnElementMenu.h"

#include "elements/qnElementGroup.h"
#include "framework/MenuItem.h"
#include "framework/Text.h"
#include "model/qnNode.h"

namespace qnElementMenu {

Choices Choices::Split(const QString& names, const QString& nameSeparator, const QString& values,
                       const QString& valueSeparator) {
    return Choices{names.split(nameSeparator), values.split(valueSeparator)};
}

QString JoinTag(const QStringList& fields) {
    return fields.join(QChar(0));
}

QString ValueTag(const QString& path, const QString& value) {
    return JoinTag({QStringLiteral("ChangeElement"), path, value});
}

QString SelectionValue(const qnNodeList& tessels, const QString& path) {
    QString current;
    for (std::size_t i = 0; i < tessels.size(); ++i) {
        const QString value = tessels[i]->Elements->GetaProp(path);
        if (i == 0)
            current = value;
        else if (!framework::TextEquals(value, current))
            return kMixed;
    }
    return current;
}

std::shared_ptr<framework::MenuItem> Append(framework::MenuItem& menu, const QString& text,
                                            const QString& tag) {
    auto item = std::make_shared<framework::MenuItem>(text);
    menu.Append(item);
    if (!tag.isEmpty())
        item->SetTag(tag);
    return item;
}

void AppendHeader(framework::MenuItem& menu, const QString& text) {
    Append(menu, text)->SetEnabled(false);
}

void CheckIfCurrent(framework::MenuItem& submenu, framework::MenuItem& item, const QString& itemValue,
                    const QString& current) {
    if (!framework::TextEquals(itemValue, current))
        return;
    item.SetChecked(true);
    submenu.SetText(QStringLiteral("   ") + item.Text());
}

std::shared_ptr<framework::MenuItem> AppendValueItem(framework::MenuItem& submenu, const QString& text,
                                                     const QString& path, const QString& itemValue,
                                                     const QString& current) {
    auto item = Append(submenu, text, ValueTag(path, itemValue));
    CheckIfCurrent(submenu, *item, itemValue, current);
    return item;
}

void AddValueBlock(framework::MenuItem& menu, const qnNodeList& tessels, const QString& elementName,
                   const QString& header, const Choices& choices) {
    AppendHeader(menu, header);
    auto submenu = std::make_shared<framework::MenuItem>(kNoChoiceTitle);
    const QString current = SelectionValue(tessels, elementName);
    AppendValueItem(*submenu, kNoneCaption, elementName, QString(), current);
    Append(*submenu, QStringLiteral("-"));
    for (qsizetype i = 0; i < choices.names.size(); ++i)
        AppendValueItem(*submenu, choices.names[i], elementName, choices.values.value(i), current);
    menu.Append(submenu);
    Append(menu, QStringLiteral("-"));
}

} // namespace qnElementMenu
