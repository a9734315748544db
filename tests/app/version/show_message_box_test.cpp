#include "cvfx_version_res.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// What the box showed, captured while it was open.
struct SeenBox {
    bool seen = false;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
};

TEST(CVFXVersionResShow, WithoutTheConsoleShowsAnInformationBox) {
    CVFXVersionRes record;
    record.fileName = "/opt/lanset/lanset";
    record.productVersion = "1, 6, 1, 1";
    SeenBox box;
    // Checked on each turn of the box's own event loop until it is there, then closed with OK.
    QTimer watcher;
    QObject::connect(&watcher, &QTimer::timeout, [&box] {
        auto* shown = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (shown == nullptr || box.seen) {
            return;
        }
        box = {true, shown->text(), shown->icon(), shown->standardButtons()};
        shown->button(QMessageBox::Ok)->click();
    });
    watcher.start(0);
    record.Show(ShowTarget::MessageBox);
    watcher.stop();
    ASSERT_TRUE(box.seen);
    EXPECT_EQ(box.text.toStdString(), record.Format());
    EXPECT_EQ(box.icon, QMessageBox::Information);
    EXPECT_EQ(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
}

} // namespace
