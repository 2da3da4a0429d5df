/*
 * Drives the clickable icons of the check and isHidden elements with mouse events on a map canvas
 * and looks at the commands they send, the picture they show and the cursor. IconClicks gives the
 * canvas a RecordingOperator, so a click ends as an entry in sent instead of being carried out.
 * Tessel builds and lays out a node, and OnIcon then takes the point to press from the icon's
 * sprite, so it can be asked only after the layout. ShowHideAll adds a small fixed tree for the
 * commands that reach a whole subtree.
 */
#include "edit/qnMainCanvasOperator.h"
#include "elements/qnElemVisible.h"
#include "elements/qnElementGroup.h"
#include "elements/qnIconElement.h"
#include "framework/MenuItem.h"
#include "model/ModelTestSupport.h"
#include "sprites/HwSprite.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>

namespace {

struct Sent {
    QString type;
    QString path;
    QString value;
    qnNodePtr target;
};

// Keeps the commands the elements send instead of running them.
class RecordingOperator : public qnMainCanvasOperator {
public:
    void Operate(const QString& type, const framework::Variant& first, const framework::Variant& second,
                 const framework::Variant& third) override {
        sent.push_back({type, first.StringValue(), second.StringValue(), third.ObjectAs<qnNode>()});
    }
    std::vector<Sent> sent;
};

// The mouse on a map canvas, sent to the canvas widget as the window system would.
class IconClicks : public modeltest::MapTest {
protected:
    void SetUp() override {
        MapTest::SetUp();
        // The recorder is a member with its own initializer, so it exists by now, and each test
        // starts with an empty sent.
        canvas->SetOperator(recorder);
        // Control points and scene points differ only by the view's offset.
        ASSERT_EQ(canvas->drawArea->width(), canvas->Width());
        ASSERT_EQ(canvas->drawArea->height(), canvas->Height());
    }

    // A top tessel (or a child of parent) with the element set to value, laid out on the canvas.
    qnNodePtr Tessel(const QString& element, const QString& value, const qnNodePtr& parent = nullptr) {
        // The height depends on how many children root has: 100 with none, 140 with one. A tessel
        // below another parent takes its height from root's count as well.
        auto t = modeltest::AddAt(parent ? parent : root, 100, 100 + 40 * int(root->Children().size()));
        t->text = QStringLiteral("tessel");
        // An empty value leaves the element unset, which is how a tessel without the button is
        // made.
        if (!value.isEmpty())
            t->Elements->SetaProp(element, value);
        t->Update(0);
        canvas->root->Update(0);
        return t;
    }

    static std::shared_ptr<qnIconElement> Icon(const qnNodePtr& t, const QString& element) {
        // Null if the element is missing or is no icon element. OnIcon uses the result unchecked,
        // so ask it only about a tessel whose element was set.
        return std::dynamic_pointer_cast<qnIconElement>(t->Elements->Element(element));
    }

    // The control point at the centre of the element's icon.
    QPoint OnIcon(const qnNodePtr& t, const QString& element) const {
        // The bounds are in scene coordinates, and taking off the draw area's left and top gives a
        // point of the widget. An icon centred at x 130 with the area's left at 100 is pressed at
        // 30.
        const auto bounds = Icon(t, element)->_sp->GetBounds(true);
        return QPoint(bounds->xCenter() - canvas->drawArea->left, bounds->yCenter() - canvas->drawArea->top);
    }

    void Press(QPoint at, Qt::KeyboardModifiers keys = {}) {
        QTest::mousePress(canvas.get(), Qt::LeftButton, keys, at);
    }
    void Release(QPoint at, Qt::KeyboardModifiers keys = {}) {
        QTest::mouseRelease(canvas.get(), Qt::LeftButton, keys, at);
    }
    void Click(QPoint at, Qt::KeyboardModifiers keys = {}) {
        Press(at, keys);
        Release(at, keys);
    }
    void MoveTo(QPoint at) {
        // The move carries no pressed button, so it stands for hovering, not dragging. sendEvent
        // delivers it before returning, and the cursor can be checked right after.
        QMouseEvent move(QEvent::MouseMove, at, canvas->mapToGlobal(at), Qt::NoButton, Qt::NoButton, {});
        QCoreApplication::sendEvent(canvas.get(), &move);
    }

    Qt::CursorShape Cursor() const { return canvas->cursor().shape(); }

    std::shared_ptr<RecordingOperator> recorder = std::make_shared<RecordingOperator>();
};

// Lies off the icons, for the moves and releases that have to miss them.
const QPoint kFarAway(800, 550);

} // namespace

TEST_F(IconClicks, AClickOnTheIconTogglesThatTesselAlone) {
    struct Row {
        const char* element;
        const char* value;
        const char* toggled;
    };
    // A click sends 2 for the value 1 and 1 for the other values tried, among them the 7, which is
    // neither state.
    const Row rows[] = {
        {"check", "1", "2"},    {"check", "2", "1"},    {"check", "7", "1"},
        {"isHidden", "1", "2"}, {"isHidden", "2", "1"},
    };
    for (const Row& row : rows) {
        const QString element = QString::fromLatin1(row.element);
        const auto other = Tessel(element, QString::fromLatin1(row.value));
        const auto t = Tessel(element, QString::fromLatin1(row.value));
        // Both tessels are selected, so a click that worked on the selection would send two
        // commands and fail the count below.
        canvas->SetSelNodes({other, t});
        // The rows share one recorder, and a command left from the row before would spoil the
        // count.
        recorder->sent.clear();
        const auto icon = Icon(t, element);
        ASSERT_TRUE(icon && icon->_sp) << row.element;
        const auto shown = icon->_sp->image();

        Press(OnIcon(t, element));
        EXPECT_NE(icon->_sp->image(), shown) << row.element << " " << row.value << ": a press darkens";
        // The press alone sends nothing; the command comes with the release.
        EXPECT_TRUE(recorder->sent.empty());

        Release(OnIcon(t, element));
        ASSERT_EQ(recorder->sent.size(), 1u) << row.element << " " << row.value;
        const Sent& sent = recorder->sent.front();
        EXPECT_EQ(sent.type, QStringLiteral("ChangeElement"));
        EXPECT_EQ(sent.path, element);
        EXPECT_EQ(sent.value, QString::fromLatin1(row.toggled));
        EXPECT_EQ(sent.target, t) << "the clicked tessel, not the selection";
        // The command was only recorded, so GetaProp still gives the value from before the click:
        // 1 means picture 0, the rest picture 1.
        EXPECT_EQ(icon->_sp->image(),
                  icon->_imgs->at(t->Elements->GetaProp(element) == QLatin1String("1") ? 0 : 1))
            << "the release shows the value's own picture again";
    }
}

TEST_F(IconClicks, AReleaseOffTheIconSendsNothing) {
    for (const QString& element : {QStringLiteral("check"), QStringLiteral("isHidden")}) {
        const auto t = Tessel(element, QStringLiteral("1"));
        const auto icon = Icon(t, element);
        const auto shown = icon->_sp->image();
        // Hovering first brings up the pointing hand, so the arrow expected at the end shows that
        // the release puts the cursor back.
        MoveTo(OnIcon(t, element));
        Press(OnIcon(t, element));
        Release(kFarAway);
        // Nothing clears sent between the two elements, so it has to stay empty through both
        // rounds.
        EXPECT_TRUE(recorder->sent.empty()) << element.toStdString();
        EXPECT_EQ(icon->_sp->image(), shown) << "the picture of the value comes back";
        EXPECT_EQ(Cursor(), Qt::ArrowCursor) << "and the default cursor";
    }
}

TEST_F(IconClicks, TheFingerShowsOnlyOverTheIcon) {
    for (const QString& element : {QStringLiteral("check"), QStringLiteral("isHidden")}) {
        const auto t = Tessel(element, QStringLiteral("2"));
        // The second round inherits the mouse position of the first, so each round begins by
        // moving away.
        MoveTo(kFarAway);
        EXPECT_EQ(Cursor(), Qt::ArrowCursor);
        MoveTo(OnIcon(t, element));
        EXPECT_EQ(Cursor(), Qt::PointingHandCursor) << element.toStdString();
        MoveTo(kFarAway);
        EXPECT_EQ(Cursor(), Qt::ArrowCursor) << element.toStdString();
    }
}

// t ("1") with the children a ("2", itself with the child g, "1") and b (no button).
class ShowHideAll : public IconClicks {
protected:
    void SetUp() override {
        IconClicks::SetUp();
        const QString button = QStringLiteral("isHidden");
        t = Tessel(button, QStringLiteral("1"));
        a = Tessel(button, QStringLiteral("2"), t);
        b = Tessel(button, QString(), t);
        g = Tessel(button, QStringLiteral("1"), a);
        canvas->root->Update(0);
    }

    // The targets of the commands sent, each checked to set value on the button.
    std::vector<qnNodePtr> Targets(const QString& value) const {
        // Keeps the order of sending, so comparing the result with a list also checks that a
        // parent comes before its children.
        std::vector<qnNodePtr> targets;
        for (const Sent& sent : recorder->sent) {
            EXPECT_EQ(sent.type, QStringLiteral("ChangeElement"));
            EXPECT_EQ(sent.path, QStringLiteral("isHidden"));
            EXPECT_EQ(sent.value, value);
            targets.push_back(sent.target);
        }
        return targets;
    }

    qnNodePtr t, a, b, g;
};

TEST_F(ShowHideAll, AnOptionClickSetsTheStateOnEveryButtonOfTheSubtree) {
    // Qt reports the Option key as AltModifier. The value comes from the clicked t, whose 1 turns
    // into 2, and is not toggled button by button: a has 2 already and is sent 2 again.
    Click(OnIcon(t, QStringLiteral("isHidden")), Qt::AltModifier);
    EXPECT_EQ(Targets(QStringLiteral("2")), (std::vector<qnNodePtr>{t, a, g}))
        << "one command each, also where the state is set already; b has no button";

    recorder->sent.clear();
    Click(OnIcon(t, QStringLiteral("isHidden")));
    EXPECT_EQ(Targets(QStringLiteral("2")), std::vector<qnNodePtr>{t}) << "without Option only t";
}

TEST_F(ShowHideAll, TheMenuItemsWorkOnTheTesselsSubtree) {
    framework::MenuItem menu;
    t->Elements->AddMenuItems(menu, {t});
    std::shared_ptr<framework::MenuItem> submenu;
    // A submenu is the item that follows its title, so the loop stops one short of the end to keep
    // i + 1 in range.
    for (int i = 0; i + 1 < menu.Count(); ++i) {
        if (menu.Item(i)->Text() == QStringLiteral("子を隠すボタン"))
            submenu = menu.Item(i + 1);
    }
    ASSERT_TRUE(submenu && submenu->Count() == 7);

    // Item 6 sets 2 and item 5, used below, sets 1, each on a whole subtree.
    EXPECT_TRUE(t->Elements->DoMenu(*submenu->Item(6)));
    EXPECT_EQ(Targets(QStringLiteral("2")), (std::vector<qnNodePtr>{t, a, g}));

    recorder->sent.clear();
    // The menu was built by t's elements but is run by a's. The subtree is that of the group
    // asked, so t gets no command.
    EXPECT_TRUE(a->Elements->DoMenu(*submenu->Item(5)));
    EXPECT_EQ(Targets(QStringLiteral("1")), (std::vector<qnNodePtr>{a, g}))
        << "the subtree of the group's tessel";

    recorder->sent.clear();
    // Both tags consist of two parts joined by a null character, and t's elements must claim
    // neither: DoMenu returns false and nothing is sent.
    for (const QString& tag : {QStringLiteral("isHidden.DoMenu") + QChar(0) + QStringLiteral("Other"),
                               QStringLiteral("ChangeElement") + QChar(0) + QStringLiteral("isHidden")}) {
        framework::MenuItem other(QStringLiteral("x"), tag);
        EXPECT_FALSE(t->Elements->DoMenu(other));
    }
    EXPECT_TRUE(recorder->sent.empty());
}
