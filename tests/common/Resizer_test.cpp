#include "Resizer.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace {

// A form (a top-level window) with named controls placed by hand.
struct TestForm {
    explicit TestForm(int width, int height) { window->resize(width, height); }

    QWidget* add(const QString& name, const QRect& geometry, QWidget* parent = nullptr)
    {
        auto* control = new QWidget(parent ? parent : window.get());
        control->setObjectName(name);
        control->setGeometry(geometry);
        return control;
    }

    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
};

} // namespace

TEST(Resizer, ScalesEveryRecordedControlByTheFormsChangeInSize)
{
    TestForm form(8000, 6000);
    QWidget* txtAmount = form.add("txtAmount", QRect(800, 600, 1000, 300));
    QWidget* fraState = form.add("fraState", QRect(0, 4000, 2000, 1000));
    QWidget* txtStateId = form.add("txtStateId", QRect(100, 200, 600, 100), fraState);
    QWidget* unnamed = form.add(QString(), QRect(10, 20, 30, 40));
    QWidget* qtHelper = form.add("qt_helper", QRect(10, 20, 30, 40));

    Resizer resizer;
    ASSERT_TRUE(resizer.Resize(form.window.get()));   // records
    EXPECT_EQ(resizer.recordedGeometry().count(), 3);
    form.window->resize(4000, 9000);
    ASSERT_TRUE(resizer.Resize(form.window.get()));

    // Left and width follow the width ratio 0.5, top and height the height ratio 1.5.
    EXPECT_EQ(txtAmount->geometry(), QRect(400, 900, 500, 450));
    EXPECT_EQ(fraState->geometry(), QRect(0, 6000, 1000, 1500));
    // A control inside a frame is scaled in its frame's coordinates.
    EXPECT_EQ(txtStateId->geometry(), QRect(50, 300, 300, 150));
    // Widgets without a name and Qt's own helpers are not controls.
    EXPECT_EQ(unnamed->geometry(), QRect(10, 20, 30, 40));
    EXPECT_EQ(qtHelper->geometry(), QRect(10, 20, 30, 40));
}

TEST(Resizer, AFormOfUnchangedSizeKeepsItsLayout)
{
    TestForm form(900, 700);
    QWidget* txtName = form.add("txtName", QRect(13, 17, 333, 21));
    Resizer resizer;
    EXPECT_TRUE(resizer.Resize(form.window.get()));
    EXPECT_TRUE(resizer.Resize(form.window.get()));
    EXPECT_EQ(txtName->geometry(), QRect(13, 17, 333, 21));
}

TEST(Resizer, RecordsOnlyAFormAndOnlyTheFirstOne)
{
    TestForm form(1000, 1000);
    QWidget* txtName = form.add("txtName", QRect(100, 100, 200, 50));
    Resizer resizer;
    int errors = 0;
    QObject::connect(&resizer, &Resizer::ResizeError, [&errors] { ++errors; });

    // Not a form: nothing is recorded and no error event is raised.
    QObject notAWidget;
    EXPECT_FALSE(resizer.Resize(txtName));
    EXPECT_FALSE(resizer.Resize(&notAWidget));
    EXPECT_FALSE(resizer.Resize(nullptr));
    EXPECT_EQ(resizer.recordedGeometry().count(), 0);
    EXPECT_EQ(errors, 0);

    // The next call with a form records it.
    EXPECT_TRUE(resizer.Resize(form.window.get()));
    EXPECT_EQ(resizer.recordedGeometry().count(), 1);
    // Once recorded, something that is not a form is still refused.
    EXPECT_FALSE(resizer.Resize(txtName));

    // A second form is not recorded: its control of the same name is placed from the
    // first form's record, scaled against the first form's size.
    TestForm other(2000, 500);
    QWidget* otherName = other.add("txtName", QRect(7, 7, 7, 7));
    other.add("txtOther", QRect(1, 2, 3, 4));
    EXPECT_TRUE(resizer.Resize(other.window.get()));
    EXPECT_EQ(otherName->geometry(), QRect(200, 50, 400, 25));
    EXPECT_EQ(resizer.recordedGeometry().count(), 1);
}

TEST(Resizer, ControlsAreKnownByTheNameTheyWereRecordedUnder)
{
    TestForm form(1000, 1000);
    QWidget* first = form.add("txtTwin", QRect(100, 100, 100, 100));
    QWidget* twin = form.add("txtTwin", QRect(500, 500, 50, 50));
    Resizer resizer;
    ASSERT_TRUE(resizer.Resize(form.window.get()));

    // Added after recording: an unknown name keeps its geometry, a known one is placed
    // from the record of that name.
    QWidget* late = form.add("txtLate", QRect(300, 300, 60, 60));
    QWidget* lateTwin = form.add("txtTwin", QRect(1, 1, 1, 1));
    form.window->resize(2000, 2000);
    ASSERT_TRUE(resizer.Resize(form.window.get()));
    EXPECT_EQ(late->geometry(), QRect(300, 300, 60, 60));
    // Of two controls with one name only the first was recorded; all are placed from it.
    for (QWidget* control : {first, twin, lateTwin})
        EXPECT_EQ(control->geometry(), QRect(200, 200, 200, 200));
}

TEST(Resizer, StopsAtTheFirstControlThatCannotTakeItsGeometry)
{
    TestForm form(5, 10);
    QWidget* txtFirst = form.add("txtFirst", QRect(1, 1, 4, 4));
    QWidget* txtWide = form.add("txtWide", QRect(2, 2, 9, 3));
    QWidget* txtLast = form.add("txtLast", QRect(3, 3, 2, 2));
    Resizer resizer;
    ASSERT_TRUE(resizer.Resize(form.window.get()));

    // Width ratio 2,000,000: 9 pixels would become 18,000,000, more than a widget takes.
    form.window->resize(10000000, 20);
    ASSERT_EQ(form.window->size(), QSize(10000000, 20));
    EXPECT_FALSE(resizer.Resize(form.window.get()));
    EXPECT_EQ(txtFirst->geometry(), QRect(2000000, 2, 8000000, 8));
    // The refused control keeps the height it took before its width was refused; the
    // controls after it are not reached.
    EXPECT_EQ(txtWide->geometry(), QRect(2, 2, 9, 6));
    EXPECT_EQ(txtLast->geometry(), QRect(3, 3, 2, 2));
}

TEST(rObjects, KeepsEntriesInOrderUnderUniqueKeys)
{
    rObjects objects;
    objects.Add(10, 20, 30, 40, "txtA");
    objects.Add(11, 21, 31, 41);   // no key
    rObject& c = objects.Add(12, 22, 32, 42, "txtC");
    EXPECT_EQ(objects.count(), 3);
    EXPECT_EQ(&objects.Item("txtC"), &c);
    EXPECT_EQ(&objects.Item(3), &c);
    EXPECT_EQ(objects.Item(2).oWidth(), 11);
    const rObject& a = objects.Item("txtA");
    EXPECT_EQ((QList<int>{a.oWidth(), a.oHeight(), a.oTop(), a.oLeft()}),
              (QList<int>{10, 20, 30, 40}));

    EXPECT_TRUE(objects.Exists("txtA"));
    EXPECT_FALSE(objects.Exists("txta"));
    EXPECT_FALSE(objects.Exists("txtB"));
    EXPECT_TRUE(objects.Exists(qsizetype(1)));
    EXPECT_TRUE(objects.Exists(qsizetype(3)));
    EXPECT_FALSE(objects.Exists(qsizetype(0)));
    EXPECT_FALSE(objects.Exists(qsizetype(4)));

    objects.Remove("txtA");
    objects.Remove(qsizetype(2));   // txtC, now second
    EXPECT_FALSE(objects.Exists("txtC"));
    // The key of a removed entry can be used again.
    objects.Add(13, 23, 33, 43, "txtC");
    QList<int> widths;
    for (const rObject& entry : objects)
        widths.append(entry.oWidth());
    EXPECT_EQ(widths, (QList<int>{11, 13}));
}

TEST(rObjects, MissingAndDuplicateKeysFailToTheCaller)
{
    rObjects objects;
    objects.Add(1, 2, 3, 4, "txtA");
    const auto kindOf = [](auto&& operation) {
        try {
            operation();
        } catch (const rObjectsError& error) {
            return std::optional(error.kind());
        }
        return std::optional<rObjectsError::Kind>();
    };
    using Kind = rObjectsError::Kind;
    EXPECT_EQ(kindOf([&] { objects.Add(5, 6, 7, 8, "txtA"); }), Kind::DuplicateKey);
    EXPECT_EQ(kindOf([&] { objects.Item("txtB"); }), Kind::NoSuchKey);
    EXPECT_EQ(kindOf([&] { objects.Remove("txtB"); }), Kind::NoSuchKey);
    EXPECT_EQ(kindOf([&] { objects.Item(qsizetype(0)); }), Kind::NoSuchPosition);
    EXPECT_EQ(kindOf([&] { objects.Item(qsizetype(2)); }), Kind::NoSuchPosition);
    EXPECT_EQ(kindOf([&] { objects.Remove(qsizetype(-1)); }), Kind::NoSuchPosition);
    // Nothing was added or removed by the failed calls.
    EXPECT_EQ(objects.count(), 1);
    EXPECT_EQ(objects.Item("txtA").oWidth(), 1);
}
