/*
 * Checks message boxes at two levels. A version record's Show is given a recorder in place of real
 * boxes, and what it recorded is compared with the record's own report. WidgetMessageBoxes then
 * opens real Qt boxes, which a timer inspects and closes from within their event loop.
 */
#include "app/resources/widget_message_boxes.h"
#include "core/version/cvfx_version_res.h"

#include "tests/support/recorded_message_boxes.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <optional>

namespace {

CVFXVersionRes SomeRecord() {
    CVFXVersionRes record;
    record.fileName = "/opt/lanset/lanset";
    record.productVersion = "1, 6, 1, 1";
    return record;
}

TEST(CVFXVersionResShow, WithoutTheConsoleShowsTheReportInAnInformationBox) {
    const CVFXVersionRes record = SomeRecord();
    RecordedMessageBoxes boxes;
    record.Show(ShowTarget::MessageBox, boxes);
    EXPECT_EQ(boxes.shown,
              (std::vector<RecordedMessageBox>{{MessageIcon::Information, "Lanset", record.Format()}}));
}

// What the box showed, captured while it was open.
struct SeenBox {
    QString caption;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
};

struct WidgetBoxRow {
    const char* name;
    MessageIcon icon;
    QMessageBox::Icon shownIcon;
};

class WidgetMessageBoxesTest : public testing::TestWithParam<WidgetBoxRow> {};

TEST_P(WidgetMessageBoxesTest, ShowsCaptionTextAndIconWithOneOkButtonUntilClosed) {
    std::optional<SeenBox> seen;
    // Checked on each turn of the box's own event loop until it is there, then closed with OK.
    QTimer watcher;
    QObject::connect(&watcher, &QTimer::timeout, [&seen] {
        // There is no active modal widget until the box is open, so early turns return without
        // doing anything. Once seen is filled, later turns leave it alone.
        auto* shown = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (shown == nullptr || seen) {
            return;
        }
        // The values are copied before the click, because the box may be gone once it has been
        // closed.
        seen = SeenBox{shown->windowTitle(), shown->text(), shown->icon(), shown->standardButtons()};
        shown->button(QMessageBox::Ok)->click();
    });
    // Has to start before Show, which does not return until the box is closed. An interval of zero
    // fires on each turn of the event loop.
    watcher.start(0);
    // The two escaped bytes are one accented letter in UTF-8; read as Latin-1 they would show as
    // two characters.
    WidgetMessageBoxes(nullptr).Show(GetParam().icon, "Warning", "Port 3250 \xC3\xA9");
    watcher.stop();
    ASSERT_TRUE(seen.has_value());
    EXPECT_EQ(seen->caption, QStringLiteral("Warning"));
    EXPECT_EQ(seen->text, QString::fromUtf8("Port 3250 \xC3\xA9"));
    EXPECT_EQ(seen->icon, GetParam().shownIcon);
    EXPECT_EQ(seen->buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
}

INSTANTIATE_TEST_SUITE_P(
    Icons, WidgetMessageBoxesTest,
    testing::Values(WidgetBoxRow{"Information", MessageIcon::Information, QMessageBox::Information},
                    WidgetBoxRow{"Warning", MessageIcon::Warning, QMessageBox::Warning},
                    WidgetBoxRow{"Error", MessageIcon::Error, QMessageBox::Critical}),
    [](const testing::TestParamInfo<WidgetBoxRow>& info) { return std::string(info.param.name); });

} // namespace
