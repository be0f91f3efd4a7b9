// The skin file: errors name the file and the line; the shipped file holds every element the
// program uses, where the main window and the wait window need them.
#include "engine/engineerror.h"
#include "engine/skin/skinfileparser.h"
#include "engine/skin/surfaceskin.h"

#include <QCoreApplication>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace kdo {
namespace {

// Writes the text as UTF-8 to skin.dll inside the temporary folder and returns that path. A failed
// open is only recorded by EXPECT_TRUE, so the path is still returned. The folder deletes the file
// when it is destroyed, so `dir` must outlive every use of the path.
QString writeSkin(const QTemporaryDir& dir, const QString& text)
{
    const QString path = dir.filePath("skin.dll");
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text.toUtf8());
    return path;
}

// The message of the EngineError raised by `action`, or empty when none was raised.
template <typename Action>
QString errorOf(Action action)
{
    // Only EngineError is caught. Any other exception leaves the helper and reaches gtest, which
    // fails the test as an unexpected throw.
    try {
        action();
    } catch (const EngineError& e) {
        return QString::fromStdString(e.what());
    }
    return {};
}

// One table row. `name` becomes the test's name, `line` is the number expected after "path:" in
// the message, and `says` is a substring the message must contain.
struct BadSkin {
    const char* name;
    const char* text; // null: the file does not exist
    // 0 where the error concerns the whole file rather than one of its lines, as for a missing
    // file, an empty file or a missing section.
    int line;
    const char* says;
};

// gtest calls this to print a parameter in failure output, so a failing row shows its name instead
// of a byte dump of the struct.
void PrintTo(const BadSkin& c, std::ostream* os)
{
    *os << c.name;
}

// The smallest file the other tests accept: header, one "ipod" section of 100 x 50, one button.
// Its rectangle is left, top, width, height.
constexpr const char* kGood = "kdoskin 1\n"
                              "section ipod 100 50\n"
                              "  button play 1 1 10 10\n"
                              "end\n";

const BadSkin kBadSkins[] = {
    {"MissingFile", nullptr, 0, "cannot open"},
    {"EmptyFile", "", 0, "header"},
    {"WrongHeader", "kdoskni 1\n", 1, "header"},
    {"NewerVersion", "kdoskin 2\n", 1, "version"},
    {"TooFewNumbers", "kdoskin 1\nsection ipod 100 50\n  button play 1 1 10\nend\n", 3, "expected"},
    {"NotANumber", "kdoskin 1\nsection ipod 100 50\n  button play 1 x 10 10\nend\n", 3, "top"},
    {"UnknownKind", "kdoskin 1\nsection ipod 100 50\n\n  knob play 1 1 10 10\nend\n", 4, "unknown element kind"},
    {"UnknownStatement", "kdoskin 1\n# a comment\nbutton play 1 1 10 10\n", 3, "unknown statement"},
    {"UnknownAttribute", "kdoskin 1\nsection ipod 100 50\n  button play 1 1 10 10 glow=1\nend\n", 3, "glow"},
    {"BadColour", "kdoskin 1\ncolor a #12345\n", 2, "colour"},
    {"UnknownColour", "kdoskin 1\nsection ipod 100 50 fill=@nope\nend\n", 2, "@nope"},
    {"UnknownStyle", "kdoskin 1\nsection ipod 100 50\n  button play 1 1 10 10 style=big\nend\n", 3, "style"},
    {"UnknownIcon", "kdoskin 1\nsection ipod 100 50\n  button play 1 1 10 10 icon=rocket\nend\n", 3, "rocket"},
    {"DuplicateName", "kdoskin 1\nsection ipod 100 50\n  button play 1 1 10 10\n  text play 20 1 10 10\nend\n", 4,
     "line 3"},
    {"BeyondSection", "kdoskin 1\nsection ipod 100 50\n  button play 95 1 10 10\nend\n", 3, "beyond"},
    {"OpenQuote", "kdoskin 1\nsection ipod 100 50\n  text t 1 1 10 10 text=\"abc\nend\n", 3, "quoted"},
    {"NoEnd", "kdoskin 1\n\nsection ipod 100 50\n  button play 1 1 10 10\n", 3, "no \"end\""},
    {"MissingSection", "kdoskin 1\nsection main 100 50\nend\n", 0, "no section \"ipod\""},
    {"AnchorOfThreeShares", "kdoskin 1\nsection ipod 100 50\n  button play 1 1 10 10 anchor=0,0,1\nend\n", 3,
     "LEFT,TOP,RIGHT,BOTTOM"},
    {"AnchorBeyondOne", "kdoskin 1\nsection ipod 100 50\n  button play 1 1 10 10 anchor=0,0,1.5,0\nend\n", 3,
     "from 0 to 1"},
    {"AnchorNotANumber", "kdoskin 1\nsection ipod 100 50\n  button play 1 1 10 10 anchor=0,0,x,0\nend\n", 3,
     "bad anchor"},
    {"AnchorInsideOut", "kdoskin 1\nsection ipod 100 50\n  button play 1 1 10 10 anchor=0,1,0,0.5\nend\n", 3,
     "may not exceed"},
};

class SkinFileErrors : public ::testing::TestWithParam<BadSkin> {};

TEST_P(SkinFileErrors, NameTheFileAndTheLine)
{
    const BadSkin& c = GetParam();
    QTemporaryDir dir;
    // A row with null text points at absent.dll, which is never created, so the load must fail to
    // open it.
    const QString path = c.text ? writeSkin(dir, QString::fromUtf8(c.text)) : dir.filePath("absent.dll");
    SurfaceSkin skin;
    QWidget window;
    // Loading and applying happen in one action because some rows, such as MissingSection, parse
    // cleanly and fail only in applySection.
    const QString message = errorOf([&] {
        skin.loadSkinFile(path);
        skin.applySection(&window, "ipod");
    });
    // The message must begin with "path:line:", for example "/tmp/xyz/skin.dll:3:", so every
    // message names both the file and the line.
    EXPECT_TRUE(message.startsWith(path + ":" + QString::number(c.line) + ":")) << message.toStdString();
    EXPECT_TRUE(message.contains(QString::fromUtf8(c.says))) << message.toStdString();
}

// Each instance is named after its row, so row names must be unique and must be valid test
// identifiers.
INSTANTIATE_TEST_SUITE_P(Table, SkinFileErrors, ::testing::ValuesIn(kBadSkins),
                         [](const auto& info) { return std::string(info.param.name); });

// The second load fails, yet "play" from kGood is still found after applying. A failed load
// therefore leaves the earlier document in place.
TEST(SkinFile, AFailedLoadKeepsThePreviousFile)
{
    QTemporaryDir dir;
    SurfaceSkin skin;
    skin.loadSkinFile(writeSkin(dir, kGood));
    EXPECT_FALSE(errorOf([&] { skin.loadSkinFile(dir.filePath("absent.dll")); }).isEmpty());
    QWidget window;
    skin.applySection(&window, "ipod");
    ASSERT_NE(skin.windowRoot(&window), nullptr);
    EXPECT_NE(skin.windowRoot(&window)->findElement("play"), nullptr);
}

// With no file loaded, applying a section throws and attaches no root to the window.
TEST(SkinFile, ASectionBeforeAnyFileIsAnError)
{
    SurfaceSkin skin;
    QWidget window;
    EXPECT_FALSE(errorOf([&] { skin.applySection(&window, "ipod"); }).isEmpty());
    EXPECT_EQ(skin.windowRoot(&window), nullptr);
}

TEST(SkinFile, StylesColoursQuotesAndFlagsReadBack)
{
    // The second argument is the file name that parseText reports in its messages. No file is
    // read.
    const SkinDocument doc = SkinFileParser::parseText(
        "kdoskin 1\n"
        "color ink #102030\n"
        "style big size=20 bold color=@ink\n"
        "section s 100 50 fill=#ffffff80\n"
        "  text t 1 2 30 10 style=big size=9 text=\"say \\\"hi\\\" = ok\" hidden\n"
        "end\n",
        "x.dll");
    ASSERT_EQ(doc.sections.size(), 1);
    // "#ffffff80" is read as RRGGBBAA, so 0x80 becomes alpha 128.
    EXPECT_EQ(doc.sections[0].look.fill, QColor(255, 255, 255, 128));
    const SkinElementSpec& t = doc.sections[0].elements.at(0);
    // "1 2 30 10" is left, top, width, height, stored as left, top, right, bottom: 1 + 30 = 31 and
    // 2 + 10 = 12.
    EXPECT_EQ(t.rect, (SkinRect{1, 2, 31, 12}));
    // Backslash-escaped quotes and an '=' inside a quoted value are kept as text and do not end
    // the value.
    EXPECT_EQ(t.text, "say \"hi\" = ok");
    EXPECT_FALSE(t.visible);
    EXPECT_TRUE(t.look.bold);
    // The colour comes from the style's color=@ink, which refers to the named colour defined on
    // the second line.
    EXPECT_EQ(t.look.color, QColor(0x10, 0x20, 0x30));
    EXPECT_EQ(t.look.fontSize, 9); // attributes after the style override it
    EXPECT_EQ(t.line, 5);
}

// Each style uses the one before it twice: expanding the uses again at every level would take
// 2^40 steps, far beyond the test's time-out; resolving each style once takes 40.
TEST(SkinFile, StylesUsedTwicePerLevelAreResolvedOnce)
{
    // s0 is the only level that sets a colour and an alignment. Each later level sets size=i+1
    // after its two uses, so s39 ends with size 40, which equals `levels`.
    QString text = "kdoskin 1\nstyle s0 size=1 color=#000001 align=left\n";
    const int levels = 40;
    for (int i = 1; i < levels; ++i)
        text += QString("style s%1 style=s%2 style=s%2 size=%3%4\n")
                    .arg(i)
                    .arg(i - 1)
                    .arg(i + 1)
                    .arg(i == 20 ? " bold" : "");
    // In "late", style=s0 comes after size=5 and align=right, so s0's size 1 and left alignment
    // replace them.
    text += "style late size=5 align=right style=s0\n"
            "section s 100 50\n"
            "  text deep 1 1 10 10 style=s39 align=center\n"
            "  text late 1 20 10 10 style=late\n"
            "end\n";
    const SkinDocument doc = SkinFileParser::parseText(text, "x.dll");
    ASSERT_EQ(doc.sections.size(), 1);
    const SkinElementSpec& deep = doc.sections[0].elements.at(0);
    EXPECT_EQ(deep.look.fontSize, levels);
    // The colour is set only in s0 and must pass through all 39 levels above it.
    EXPECT_EQ(deep.look.color, QColor(0, 0, 1));
    EXPECT_TRUE(deep.look.bold);
    // The element's own align=center follows style=s39, so it replaces s0's left alignment.
    EXPECT_EQ(deep.look.align, Qt::AlignCenter);
    const SkinElementSpec& late = doc.sections[0].elements.at(1);
    EXPECT_EQ(late.look.fontSize, 1) << "a style used after an attribute overrides it";
    // align=left yields AlignLeft | AlignVCenter, so a horizontal alignment keeps vertical
    // centring.
    EXPECT_EQ(late.look.align, Qt::AlignLeft | Qt::AlignVCenter);
}

// The shipped skin file, copied beside the test executables by the build.
SkinDocument shippedSkin()
{
    return SkinFileParser::parseFile(QCoreApplication::applicationDirPath() + "/vi3duz.dll");
}

// Linear search for the first element whose name matches exactly, case included. Returns null when
// no element has that name.
const SkinElementSpec* findSpec(const SkinSection& section, const QString& name)
{
    for (const SkinElementSpec& e : section.elements)
        if (e.name == name)
            return &e;
    return nullptr;
}

TEST(ShippedSkin, MainSectionHoldsEveryElementTheProgramUses)
{
    const SkinDocument doc = shippedSkin();
    const SkinSection* ipod = doc.section("ipod");
    ASSERT_NE(ipod, nullptr);
    // The main section must be exactly 702 x 444.
    EXPECT_EQ(ipod->width, 702);
    EXPECT_EQ(ipod->height, 444);
    // Every element the program reacts to by click must be a visible button with a non-empty tip.
    const QStringList clickNames = {"play",    "pause", "addfile",  "timestop", "addfolder", "remove",  "clear",
                                    "begin",   "end",   "convert",  "stop",     "playstop",  "bardown", "barup",
                                    "website", "file",  "settings", "set",      "help",      "format",  "browse"};
    for (const QString& name : clickNames) {
        const SkinElementSpec* e = findSpec(*ipod, name);
        ASSERT_NE(e, nullptr) << name.toStdString();
        EXPECT_EQ(e->kind, SkinKind::Button) << name.toStdString();
        EXPECT_TRUE(e->visible) << name.toStdString();
        EXPECT_FALSE(e->tip.isEmpty()) << name.toStdString();
    }
    // "dir" must only exist. Its kind is not checked.
    ASSERT_NE(findSpec(*ipod, "dir"), nullptr);
    // Elements whose content the program sets, each with the kind it needs: Text, Slider or
    // Progress.
    const QList<std::pair<QString, SkinKind>> bound = {{"time", SkinKind::Text},    {"begintime", SkinKind::Text},
                                                       {"endtime", SkinKind::Text}, {"bar", SkinKind::Slider},
                                                       {"pbpos", SkinKind::Text},   {"pb", SkinKind::Progress}};
    for (const auto& [name, kind] : bound) {
        const SkinElementSpec* e = findSpec(*ipod, name);
        ASSERT_NE(e, nullptr) << name.toStdString();
        EXPECT_EQ(e->kind, kind) << name.toStdString();
    }
}

// WCAG 2.1's relative luminance of a colour, and the contrast ratio of two.
double luminance(const QColor& colour)
{
    // Converts a channel from 0 to 1 into linear light. For example, 0.5 gives ((0.5 + 0.055) /
    // 1.055)^2.4 ≈ 0.214, and values up to 0.03928 are divided by 12.92.
    const auto channel = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) + 0.0722 * channel(colour.blueF());
}

double contrast(const QColor& a, const QColor& b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    // Ranges from 1 for equal colours to 21 for white against black: (1 + 0.05) / (0 + 0.05).
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The preview's small commands are targets of at least 24 x 24 pixels whose icons stand out from the
// window's background (both ends of its gradient) by at least 3 : 1.
TEST(ShippedSkin, ThePreviewsCommandsAreLargeEnoughAndStandOut)
{
    const SkinDocument doc = shippedSkin();
    const SkinSection* ipod = doc.section("ipod");
    ASSERT_NE(ipod, nullptr);
    for (const char* name : {"bardown", "barup", "begin", "end", "timestop"}) {
        const SkinElementSpec* e = findSpec(*ipod, name);
        ASSERT_NE(e, nullptr) << name;
        // Right and bottom are exclusive edges, so width is right − left.
        EXPECT_GE(e->rect.right - e->rect.left, 24) << name;
        EXPECT_GE(e->rect.bottom - e->rect.top, 24) << name;
        // Both ends of the gradient are tested, fill and fill2, since an icon may sit over either.
        for (const QColor& background : {ipod->look.fill, ipod->look.fill2})
            EXPECT_GE(contrast(e->look.color, background), 3.0) << name;
    }
}

TEST(ShippedSkin, MainSectionPlacesTheBarAndMenusAndLeavesTheControlsFree)
{
    const SkinDocument doc = shippedSkin();
    const SkinSection* ipod = doc.section("ipod");
    ASSERT_NE(ipod, nullptr);
    const SkinRect pb = findSpec(*ipod, "pb")->rect;
    // The progress bar must be exactly 351 pixels wide.
    EXPECT_EQ(pb.right - pb.left, 351);
    // A tolerance of 10 lets the menus move up to 10 pixels without failing.
    EXPECT_NEAR(findSpec(*ipod, "file")->rect.left, 366, 10);
    EXPECT_NEAR(findSpec(*ipod, "help")->rect.left, 516, 10);
    EXPECT_LT(findSpec(*ipod, "file")->rect.top, 30);

    // The ordinary controls at their first-show bounds, and the opened format list.
    const QList<std::pair<const char*, QRect>> controls = {
        {"LV", QRect(26, 150, 348, 232)},        {"VideoEdit1", QRect(387, 245, 247, 121)},
        {"ed_format", QRect(392, 175, 206, 14)}, {"rb_original", QRect(390, 218, 76, 17)},
        {"rb_custom", QRect(470, 218, 66, 17)},  {"ed_width", QRect(541, 220, 38, 14)},
        {"ed_height", QRect(595, 220, 38, 14)},  {"ed_outputfolder", QRect(454, 69, 156, 16)},
    };
    // A clickable element under a control could never be clicked.
    for (const SkinElementSpec& e : ipod->elements) {
        // Elements that do not take the mouse may lie under controls.
        if (!isHitTestable(e.kind))
            continue;
        // Turns the exclusive right and bottom into QRect's inclusive corner, so elements that
        // merely touch a control are not counted. For example, {1, 1, 11, 11} becomes QRect(1, 1,
        // 10, 10).
        const QRect area(QPoint(e.rect.left, e.rect.top), QPoint(e.rect.right - 1, e.rect.bottom - 1));
        for (const auto& [control, bounds] : controls)
            EXPECT_FALSE(area.intersects(bounds)) << e.name.toStdString() << " lies under " << control;
    }
}

TEST(ShippedSkin, WaitSectionHoldsShint)
{
    const SkinDocument doc = shippedSkin();
    const SkinSection* hint = doc.section("hint");
    ASSERT_NE(hint, nullptr);
    // The wait window's section must be exactly 374 x 45 and hold a Text element named "Shint".
    EXPECT_EQ(hint->width, 374);
    EXPECT_EQ(hint->height, 45);
    const SkinElementSpec* shint = findSpec(*hint, "Shint");
    ASSERT_NE(shint, nullptr);
    EXPECT_EQ(shint->kind, SkinKind::Text);
}

} // namespace
} // namespace kdo
