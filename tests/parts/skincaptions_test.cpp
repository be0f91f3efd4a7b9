// The shipped skin's captions in every language the program has: at the size the window opens at
// on a 1280 x 800 screen and filling that screen, every label and button shows its whole text
// (shrunk a little perhaps, never cut), and the wait window its message with the longest row of dots.
// At the skin's smallest size a long caption may be cut with
// "…", which is what the painter is asked here to say and what the window then shows.
#include "dialogs/tfm_hint.h"
#include "engine/skin/skinelementpainter.h"
#include "engine/skin/skinfileparser.h"
#include "main/windowlayout.h"
#include "platform/paths.h"

#include <QApplication>
#include <QDir>
#include <QFontMetrics>
#include <QTranslator>

#include <algorithm>

#include <gtest/gtest.h>

namespace kdo {
namespace {

// What the painter is asked to show for `element` at `place` with `text`.
SkinElementView viewOf(const SkinElementSpec& element, const SkinRect& place, const QString& text)
{
    SkinElementView view;
    view.kind = element.kind;
    view.look = &element.look;
    view.rect = QRect(place.left, place.top, place.right - place.left, place.bottom - place.top);
    view.text = text;
    return view;
}

// Each caption of `section` laid out in a window of `size` that would be cut there, one a line.
std::string cutCaptions(const SkinSection& section, QSize size)
{
    QStringList cut;
    const int growWidth = size.width() - section.width;
    const int growHeight = size.height() - section.height;
    for (const SkinElementSpec& element : section.elements) {
        if ((element.kind != SkinKind::Label && element.kind != SkinKind::Button) || !element.visible)
            continue;
        const SkinElementView view = viewOf(element, anchoredRect(element.rect, element.anchors, growWidth, growHeight),
                                            element.text);
        if (!SkinElementPainter::showsTextWhole(QApplication::font(), view))
            cut << element.name + " \"" + element.text + "\"";
    }
    return cut.join('\n').toStdString();
}

TEST(SkinCaptions, EveryLanguageShowsEveryCaptionWholeAtTheOpeningSizeAndOnA1280x800Screen)
{
    const QStringList languages = QDir(":/i18n").entryList({"kivdezud_*.qm"}, QDir::Files);
    ASSERT_GE(languages.size(), 10) << "English and the nine translations are embedded";
    const QSize opening = WindowLayout::openingSize(SkinSizing{702, 444, true}, QRect(0, 0, 1280, 800));
    for (const QString& file : languages) {
        QTranslator translator;
        ASSERT_TRUE(translator.load(file, ":/i18n"));
        QCoreApplication::installTranslator(&translator);
        // The skin's captions are translated as the file is read.
        const SkinDocument skin = SkinFileParser::parseFile(dataFolder() + "/vi3duz.dll");
        QCoreApplication::removeTranslator(&translator);
        const SkinSection* main = skin.section("ipod");
        ASSERT_NE(main, nullptr);
        for (const QSize size : {opening, QSize(1280, 800)})
            EXPECT_EQ(cutCaptions(*main, size), "")
                << file.toStdString() << " at " << size.width() << "x" << size.height();

        const SkinSection* hint = skin.section(Tfm_hint::sectionName());
        ASSERT_NE(hint, nullptr);
        const auto message = std::find_if(hint->elements.begin(), hint->elements.end(),
                                          [](const SkinElementSpec& e) { return e.name == "Shint"; });
        ASSERT_NE(message, hint->elements.end());
        QCoreApplication::installTranslator(&translator);
        const SkinElementView view = viewOf(*message, message->rect,
                                            Tfm_hint::baseText() + Tfm_hint::dots(Tfm_hint::kSteps - 1));
        QCoreApplication::removeTranslator(&translator);
        EXPECT_TRUE(SkinElementPainter::showsTextWhole(QApplication::font(), view))
            << file.toStdString() << ": " << view.text.toStdString();
    }
}

// A caption a little too long is drawn smaller; one far too long is reported as cut.
TEST(SkinCaptions, ATextIsShrunkWithinBoundsBeforeItIsCut)
{
    SkinLook look;
    look.fontSize = 20;
    SkinElementView view;
    view.kind = SkinKind::Label;
    view.look = &look;
    view.text = "Caption";
    QFont font = QApplication::font();
    font.setPixelSize(20);
    const int whole = QFontMetrics(font).horizontalAdvance(view.text);

    view.rect = QRect(0, 0, whole, 24);
    EXPECT_TRUE(SkinElementPainter::showsTextWhole(font, view));
    EXPECT_EQ(SkinElementPainter::fittedFont(font, look, view.text, whole).pixelSize(), 20);
    view.rect.setWidth(whole * 9 / 10);
    EXPECT_TRUE(SkinElementPainter::showsTextWhole(font, view));
    EXPECT_LT(SkinElementPainter::fittedFont(font, look, view.text, whole * 9 / 10).pixelSize(), 20);
    view.rect.setWidth(whole / 2);
    EXPECT_FALSE(SkinElementPainter::showsTextWhole(font, view));
    EXPECT_EQ(SkinElementPainter::fittedFont(font, look, view.text, whole / 2).pixelSize(), 20) << "cut at its size";
}

} // namespace
} // namespace kdo
