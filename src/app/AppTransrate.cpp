// Resource names in the user's words.
#include "app/App.h"

#include "services/alerts/HwSystem.h"

// Replaces vocabulary words in a text pair by pair, ignoring case and in list order, so a later
// pair also sees what an earlier one put in.
QString App::TranslateWords(const QString& text, const QStringList& wordsE, const QStringList& wordsJ) {
    QString result = text;
    for (qsizetype i = 0; i < wordsE.size() && i < wordsJ.size(); ++i) {
        // An empty word is found everywhere and replacing it must change nothing.
        if (wordsE[i].isEmpty() || !result.contains(wordsE[i], Qt::CaseInsensitive))
            continue;
        result.replace(wordsE[i], wordsJ[i], Qt::CaseInsensitive);
    }
    return result;
}

QString App::DoTransrate(const QString& text) {
    // Both lists are read at the first call and kept for the run. An empty preference splits into
    // one empty word, which TranslateWords skips.
    static const QStringList wordsE =
        PrefValue(QStringLiteral("Vocabulary_wordsE")).StringValue().split(QLatin1Char('/'));
    static const QStringList wordsJ =
        PrefValue(QStringLiteral("Vocabulary_wordsJ")).StringValue().split(QLatin1Char('/'));
    if (wordsE.size() != wordsJ.size()) {
        HwSystem::HwAlert(QStringLiteral("Word count doesn't match!"));
        return text;
    }
    return TranslateWords(text, wordsE, wordsJ);
}
