/*
 * Holds the neutral answers of the context: values pass through or come back empty, and commands
 * do nothing. Instance asks the provider on each call, so a reference taken before SetProvider
 * goes on naming the plain object.
 */
#include "model/qnAppContext.h"

#include "framework/FolderItem.h"

namespace {
qnAppContext& (*installed)() = nullptr;
} // namespace

qnAppContext& qnAppContext::Instance() {
    if (installed)
        return installed();
    // Built on the first call without a provider and kept from then on, so values stored in its
    // fields last.
    static qnAppContext plain;
    return plain;
}

void qnAppContext::SetProvider(qnAppContext& (*provider)()) {
    installed = provider;
}

framework::Variant qnAppContext::PrefValue(const QString&, const framework::Variant& def) {
    return def;
}

void qnAppContext::SetPrefValue(const QString&, const framework::Variant&) {}

bool qnAppContext::IsUseShadow() {
    // The lookup is virtual on the current context, so this static call still reaches an installed
    // override.
    return Instance().PrefValue(QStringLiteral("System_IsUseShadow")).BooleanValue();
}

framework::Variant qnAppContext::DoStyles(const QString&, const framework::Variant&,
                                          const framework::Variant&) {
    return {};
}

framework::XmlNodePtr qnAppContext::DefaultStyle(const qnNode&) {
    return nullptr;
}

std::shared_ptr<framework::FolderItem> qnAppContext::GetMissingFile(const QString&) {
    return nullptr;
}

void qnAppContext::DoEvent(const QString&, const framework::Variant&, const framework::Variant&,
                           const framework::Variant&) {}

void qnAppContext::DoRecentMenu(const QString&, const framework::Variant&) {}

void qnAppContext::DoEditWin(const QString&) {}

QString qnAppContext::DoTransrate(const QString& text) {
    return text;
}
