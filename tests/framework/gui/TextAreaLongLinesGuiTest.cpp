// The text control's long lines under the keys of X11 desktops, which the X platform binds
// and the offscreen one does not: Ctrl+U and Ctrl+K do in a long line what the plain text
// control does in one of any length.
#include "framework/TextAreaTwins.h"

#include <gtest/gtest.h>

// Ctrl+U (the whole line, which the control leaves alone) and Ctrl+K (to the line's end) at a
// line's start, inside it, next to a piece's edge and at its end, in lines of 800 and 10,000
// characters between two short ones, then undone.
TEST(TextAreaLongLinesX11Keys, LineKeysInALongLineAreThoseOfAShortOne) {
    if (!X11KeysBound())
        GTEST_SKIP() << "the platform's keys are not those of X11";
    const QString head = QStringLiteral("first\r");
    const int lineStart = int(head.size());
    const struct {
        int length;
        std::vector<int> places; // in the line
    } lines[] = {{800, {0, 400, 800}}, {10000, {0, 4000, 4094, 4096, 4100, 9000, 10000}}};
    const struct {
        const char* what;
        Qt::Key key;
        bool keepsText;
    } keys[] = {{"Ctrl+U", Qt::Key_U, true}, {"Ctrl+K", Qt::Key_K, false}};
    Twins twins;
    for (const auto& line : lines) {
        const QString text = head + Words(line.length) + QStringLiteral("\rlast");
        for (const auto& key : keys) {
            for (const int place : line.places) {
                twins.SetText(text);
                for (const Event& e : {Select(lineStart + place), Key(key.key, Qt::ControlModifier),
                                       Key(Qt::Key_Z, Qt::ControlModifier)}) {
                    twins.Apply(e);
                    ASSERT_EQ(twins.Difference().toStdString(), "")
                        << key.what << " in a line of " << line.length << " at " << place << ", after "
                        << e.Describe().toStdString();
                    if (e.key == key.key && key.keepsText) {
                        EXPECT_EQ(twins.field->Text(), text) << key.what << " at " << place;
                    }
                }
                EXPECT_EQ(twins.field->Text(), text) << key.what << " at " << place << ", undone";
            }
        }
    }
}

// The random edits of the field's tests, with Ctrl+U, Ctrl+K and Ctrl+D of the X11 keys among
// them.
TEST(TextAreaLongLinesX11Keys, RandomEditsNearTheEdgesAreThoseOfOneLine) {
    if (!X11KeysBound())
        GTEST_SKIP() << "the platform's keys are not those of X11";
    const auto [runs, steps] = RandomRuns(12, 100);
    const QStringList differing = RandomEditsDiffering(runs, steps, true);
    EXPECT_TRUE(differing.isEmpty()) << differing.size() << " of " << runs << " runs of " << steps
                                     << " events differ:\n"
                                     << differing.join(QLatin1Char('\n')).toStdString();
}
