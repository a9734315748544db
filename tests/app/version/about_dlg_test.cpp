// This test program carries the program's own version resource (lanset.version), which the box reads.
#include "app/version/about_dlg.h"

#include "app/resources/dialog_font.h"
#include "app/resources/dialog_units.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Uses the font of the finished dialog, since dialog units scale with it; the same rectangle gives
// other pixels under another font.
QRect PixelsOf(const QDialog& dialog, DialogUnitRect rect) {
    const PixelRect pixels = DialogUnitsToPixels(rect, BaseUnitsOf(dialog.font()));
    return {pixels.x, pixels.y, pixels.width, pixels.height};
}

// Identifies a label by its exact place, because the test sees no ids. A label that is off by one
// pixel counts as missing and gives null.
QLabel* LabelAt(const QDialog& dialog, const QRect& place) {
    for (QLabel* label : dialog.findChildren<QLabel*>()) {
        if (label->geometry() == place) {
            return label;
        }
    }
    return nullptr;
}

TEST(CAboutDlg, ShowsTheProductVersionUnderTheCaption) {
    CAboutDlg dialog;
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), "About Lanset");
    EXPECT_EQ(dialog.versionText, "Version: 1.6.1.1");
    QLabel* version = LabelAt(dialog, PixelsOf(dialog, {40, 10, 134, 8}));
    ASSERT_NE(version, nullptr);
    EXPECT_EQ(version->text(), "Version: 1.6.1.1");
    dialog.close();
}

TEST(CAboutDlg, HoldsTheIconTheCopyrightLineAndADefaultOk) {
    CAboutDlg dialog;
    dialog.show();
    QLabel* copyright = LabelAt(dialog, PixelsOf(dialog, {40, 25, 167, 8}));
    ASSERT_NE(copyright, nullptr);
    EXPECT_EQ(copyright->text(), "Copyright (C) 2002-2009 Tervo");
    // The picture need not fill its 20 by 20 units, so the search below compares the top left
    // corner alone. It also asks for a pixmap, because a text label could not stand for the icon.
    const QRect iconPlace = PixelsOf(dialog, {11, 12, 20, 20});
    bool iconFound = false;
    for (QLabel* label : dialog.findChildren<QLabel*>()) {
        if (label->pos() == iconPlace.topLeft() && !label->pixmap().isNull()) {
            iconFound = true;
        }
    }
    EXPECT_TRUE(iconFound);
    auto* ok = dialog.findChild<QPushButton*>();
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->text(), "OK");
    EXPECT_TRUE(ok->isDefault());
    EXPECT_EQ(ok->geometry(), PixelsOf(dialog, {178, 7, 50, 14}));
    EXPECT_EQ(dialog.focusWidget(), ok);
    dialog.close();
}

TEST(CAboutDlg, OkEndsTheModalRun) {
    CAboutDlg dialog;
    // exec blocks until the dialog ends, so the click is queued beforehand; a timer of zero fires
    // once exec runs its event loop. Passing the dialog as context drops the call if the dialog is
    // gone.
    QTimer::singleShot(0, &dialog, [&dialog] {
        if (auto* ok = dialog.findChild<QPushButton*>()) {
            ok->click();
        }
    });
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    // The text is still readable after the run, and exec must have filled it just as show does.
    EXPECT_EQ(dialog.versionText, "Version: 1.6.1.1");
}

} // namespace
