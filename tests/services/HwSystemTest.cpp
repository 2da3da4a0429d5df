/*
 * Covers the shared result slot, the joining of mixed values into one text, and the alert and log
 * functions that show such text. Alerts are answered by a callback that reads the message box and
 * clicks OK. Log output is captured from stderr, and the log line is also checked on its own. The
 * result slot and the ignore flag are static, so a value set in one test stays for the next.
 */
#include "ModalAnswer.h"
#include "StderrCapture.h"

#include "framework/Application.h"
#include "services/alerts/HwJoin.h"
#include "services/alerts/HwSystem.h"

#include <QMessageBox>
#include <cstdio>
#include <gtest/gtest.h>
#include <unistd.h>

using framework::Variant;

namespace {
// An object with no content of its own, enough to be joined as [Object].
struct Thing : framework::Object {};

} // namespace

TEST(HwSystem, ResultSlotHoldsWhateverWasStoredLast) {
    // The slot takes on the type of the last value, first an integer and then a string.
    HwSystem::HwResult = Variant(3);
    EXPECT_EQ(HwSystem::HwResult.IntegerValue(), 3);
    HwSystem::HwResult = Variant(QStringLiteral("CancelClose"));
    EXPECT_EQ(HwSystem::HwResult.StringValue(), QStringLiteral("CancelClose"));
}

TEST(HwSystem, JoinsValuesWithNilAndObjectMarks) {
    // The separator stands between values even when one is empty: True, 2.5 and "" give "True,
    // 2.5, " with the trailing blank kept. No values give an empty text.
    struct Row {
        std::vector<Variant> values;
        QString joined;
    } rows[] = {
        {{}, QString()},
        {{Variant(QStringLiteral("a"))}, QStringLiteral("a")},
        {{Variant(QStringLiteral("text")), Variant(), Variant(std::make_shared<Thing>()), Variant(3)},
         QStringLiteral("text, Nil, [Object], 3")},
        {{Variant(true), Variant(2.5), Variant(QString())}, QStringLiteral("True, 2.5, ")},
    };
    for (const Row& row : rows)
        EXPECT_EQ(HwJoin::HwJoinValues(row.values), row.joined);
}

TEST(HwSystem, AlertTurnsYenRIntoLineEnds) {
    QString shown;
    // Arranged before HwAlert is called, because the answer has to come while the alert is
    // showing.
    AnswerNextModal([&](QWidget& modal) {
        shown = MessageBoxText(modal);
        static_cast<QMessageBox&>(modal).button(QMessageBox::Ok)->click();
    });
    HwSystem::HwAlert(QStringLiteral("one\u00A5rtwo"), nullptr, 3);
    EXPECT_EQ(shown, QStringLiteral("one\ntwo, Nil, 3|"));
}

TEST(HwSystem, AlertWithoutValuesShowsAnEmptyMessage) {
    // A start value that cannot be the result, so a callback that did not run is not mistaken for
    // an empty message.
    QString shown = QStringLiteral("unset");
    AnswerNextModal([&](QWidget& modal) {
        shown = MessageBoxText(modal);
        static_cast<QMessageBox&>(modal).button(QMessageBox::Ok)->click();
    });
    HwSystem::HwAlert();
    EXPECT_EQ(shown, QStringLiteral("|"));
}

TEST(HwSystem, LogLineNamesTheExecutableAndTheTicks) {
    // Unlike the alert, the log line keeps the yen mark as it is.
    const QString line = HwSystem::HwLogLine({Variant(QStringLiteral("a\u00A5rb")), Variant()});
    const QString name = framework::Application::ExecutableName();
    ASSERT_TRUE(line.startsWith(name + QStringLiteral("("))) << line.toStdString();
    const qsizetype close = line.indexOf(QStringLiteral("): "));
    bool isNumber = false;
    // Cuts out what stands between the brackets. With a name of 8 characters and ticks 123, close
    // is 12, so 12 - 8 - 1 = 3 characters are read from position 9.
    line.mid(name.size() + 1, close - name.size() - 1).toInt(&isNumber);
    EXPECT_TRUE(isNumber);
    EXPECT_EQ(line.mid(close), QStringLiteral("): a\u00A5rb, Nil"));
    EXPECT_TRUE(HwSystem::HwLogLine({}).endsWith(QStringLiteral("): ")));
}

TEST(HwSystem, LogWritesOneLineUnlessIgnored) {
    {
        StderrCapture capture;
        HwSystem::isIgnoreLog = false;
        HwSystem::HwLog(QStringLiteral("HwIsOSJapaneseM: "), true);
        const QString text = capture.Text();
        // Only the end is compared, since the ticks in front change from run to run. The comma
        // after "M: " is the usual separator between two values.
        EXPECT_TRUE(text.endsWith(QStringLiteral("): HwIsOSJapaneseM: , True\n"))) << text.toStdString();
        EXPECT_EQ(text.count(QLatin1Char('\n')), 1);
    }
    {
        StderrCapture capture;
        HwSystem::isIgnoreLog = true;
        HwSystem::HwLog(QStringLiteral("hidden"));
        // Switched back before the check, so later tests can log again.
        HwSystem::isIgnoreLog = false;
        EXPECT_EQ(capture.Text(), QString());
    }
}

TEST(HwSystem, OSEncodingIsUtf8) {
    EXPECT_EQ(HwSystem::HwGetOSEncoding(), QStringConverter::Utf8);
}
