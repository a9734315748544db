// This test program carries no version resource: the box must still work, with 1014 empty.
#include "app/version/about_dlg.h"

#include "app/resources/dialog_font.h"
#include "app/resources/dialog_units.h"

#include <QLabel>
#include <gtest/gtest.h>

namespace {

TEST(CAboutDlgWithoutVersion, ShowsNoVersionAndNotTheTemplateText) {
    CAboutDlg dialog;
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), "About Lanset");
    // The template brings its own text for this label, so an empty string shows that the text was
    // replaced even though there was no version to put there.
    EXPECT_EQ(dialog.versionText, "");
    const PixelRect place = DialogUnitsToPixels({40, 10, 134, 8}, BaseUnitsOf(dialog.font()));
    bool found = false;
    for (QLabel* label : dialog.findChildren<QLabel*>()) {
        if (label->geometry() == QRect(place.x, place.y, place.width, place.height)) {
            found = true;
            EXPECT_EQ(label->text(), "");
        }
    }
    // Without this check the test would pass when no label lies at that place, as the expectation
    // inside the loop would not run.
    EXPECT_TRUE(found);
    dialog.close();
}

} // namespace
