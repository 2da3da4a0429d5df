// Quorlane's entry point.
#include <QApplication>
#include <cstdio>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quorlane"));
    const QString message =
        QStringLiteral("Quorlane: the document window is not built yet; there is nothing to show.");
    std::fprintf(stderr, "%s\n", qPrintable(message));
    return 0;
}
