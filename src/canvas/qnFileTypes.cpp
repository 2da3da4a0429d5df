/*
 * Builds three file types once, keeps them in a function-local static and hands out shared
 * pointers to them. Initialize fills the static, the getters read it, and Register passes the
 * types on to the registry.
 */
#include "canvas/qnFileTypes.h"

#include "foundation/files/HwFileType.h"

namespace qnFileTypes {

namespace {

struct Properties {
    framework::FileTypePtr pqlDocument, pqlOpml, pqlDocAll;
};

Properties& Module() {
    static Properties properties;
    return properties;
}

framework::FileTypePtr Make(const QString& name, const QString& extensions, const QString& macType,
                            const QString& macCreator) {
    auto type = std::make_shared<framework::FileType>();
    type->Name = name;
    type->Extensions = extensions;
    type->MacType = macType;
    type->MacCreator = macCreator;
    type->ToString();
    return type;
}

} // namespace

void Initialize() {
    Properties& p = Module();
    // The document type is made first, so its presence stands for all three, and pointers handed
    // out earlier stay the current ones.
    if (p.pqlDocument)
        return;
    p.pqlDocument = Make(QStringLiteral("Quorlane/Document"), QStringLiteral(".quor"), QStringLiteral("qrln"),
                         QStringLiteral("qlAp"));
    p.pqlOpml = Make(QStringLiteral("Quorlane/Opml"), QStringLiteral(".opml"), QStringLiteral("TEXT"),
                     QStringLiteral("qlAp"));
    p.pqlDocAll = Make(QStringLiteral("Quorlane/All"), QStringLiteral(".quor;.opml"), QString(), QString());
}

framework::FileTypePtr qlDocument() {
    return Module().pqlDocument;
}

framework::FileTypePtr qlOpml() {
    return Module().pqlOpml;
}

framework::FileTypePtr qlDocAll() {
    return Module().pqlDocAll;
}

void Register() {
    // Ensures that the types exist even when Register is the first call. Unlike Initialize,
    // Register has no guard, so each call appends all three.
    Initialize();
    HwFileType::AppendType(qlDocument());
    HwFileType::AppendType(qlOpml());
    HwFileType::AppendType(qlDocAll());
}

QString DocumentExtensions() {
    const framework::FileTypePtr type = qlDocument();
    // The fallback equals the extension set in Initialize, so the answer does not depend on
    // start-up order.
    return type ? type->Extensions : QStringLiteral(".quor");
}

} // namespace qnFileTypes
