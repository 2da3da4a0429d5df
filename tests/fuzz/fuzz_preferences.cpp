// The preferences file: loaded over the defaults, then saved; what loads, even the settings
// recovered from a damaged file, must save.
#include "FuzzSupport.h"

#include "foundation/HwPrefsManager.h"
#include "framework/Exceptions.h"
#include "framework/FolderItem.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzsupport::Start();
    const QString path = fuzzsupport::WriteFile(QStringLiteral("prefs.xml"), fuzzsupport::Bytes(data, size));
    HwPrefsManager prefs(framework::FolderItem::FromNativePath(path), nullptr);
    try {
        prefs.Load();
    } catch (const framework::RuntimeException&) {
    }
    prefs.SetValue(QStringLiteral("Fuzz_Key"), 1);
    try {
        prefs.Save();
    } catch (const framework::RuntimeException& e) {
        std::fprintf(stderr, "Preferences that loaded cannot be saved: %s\n",
                     e.Message().toUtf8().constData());
        std::abort();
    }
    return 0;
}
