/*
 * Translates skin captions and tool tips, but only those among the shipped skin's texts. The array
 * does two jobs: it marks each string for extraction under the context "kdo::SkinTexts", and it is
 * the list that translatedSkinText searches. A text is compared byte for byte against the entries,
 * and only a match goes to the translator, under the same context; any other text a skin carries
 * comes back as written.
 */
#include "engine/skin/skintexts.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>
#include <cstring>

namespace kdo {

namespace {

// The captions and tool tips of the shipped skin file. A skin's own other texts (names, marks such
// as "x") are shown as written.
constexpr std::array kSkinTexts{
    QT_TRANSLATE_NOOP("kdo::SkinTexts", "Add every media file of a folder"),
    QT_TRANSLATE_NOOP("kdo::SkinTexts", "Add files"),
    QT_TRANSLATE_NOOP("kdo::SkinTexts", "Add folder"),
    QT_TRANSLATE_NOOP("kdo::SkinTexts", "Add video or audio files"),
    QT_TRANSLATE_NOOP("kdo::SkinTexts", "Batch video and audio converter"),
    QT_TRANSLATE_NOOP("kdo::SkinTexts", "Begin time"),
    QT_TRANSLATE_NOOP("kdo::SkinTexts", "Browse"),
    QT_TRANSLATE_NOOP("kdo::SkinTexts", "Choose the folder the converted files go to"),
    QT_TRANSLATE_NOOP("kdo::SkinTexts", "Choose the output format"),
    QT_TRANSLATE_NOOP("kdo::SkinTexts", "Clear the list"),
    QT_TRANSLATE_NOOP("kdo::SkinTexts", "Clear"),
    QT_TRANSLATE_NOOP("kdo::SkinTexts", "Convert every file of the list"),
    QT_TRANSLATE_NOOP("kdo::SkinTexts", "Convert"),
    QT_TRANSLATE_NOOP("kdo::SkinTexts", "Custom"),
    QT_TRANSLATE_NOOP("kdo::SkinTexts", "Double-click a file to preview"),
    QT_TRANSLATE_NOOP("kdo::SkinTexts", "End time"),
    QT_TRANSLATE_NOOP("kdo::SkinTexts", "File menu"),
    QT_TRANSLATE_NOOP("kdo::SkinTexts", "File"),
    QT_TRANSLATE_NOOP("kdo::SkinTexts", "Frame size"),
    QT_TRANSLATE_NOOP("kdo::SkinTexts", "Height"),
    QT_TRANSLATE_NOOP("kdo::SkinTexts", "Help menu"),
    QT_TRANSLATE_NOOP("kdo::SkinTexts", "Help"),
    QT_TRANSLATE_NOOP("kdo::SkinTexts", "Original"),
    QT_TRANSLATE_NOOP("kdo::SkinTexts", "Output format"),
    QT_TRANSLATE_NOOP("kdo::SkinTexts", "Output"),
    QT_TRANSLATE_NOOP("kdo::SkinTexts", "Pause or resume"),
    QT_TRANSLATE_NOOP("kdo::SkinTexts", "Play"),
    QT_TRANSLATE_NOOP("kdo::SkinTexts", "Position in the clip"),
    QT_TRANSLATE_NOOP("kdo::SkinTexts", "Position"),
    QT_TRANSLATE_NOOP("kdo::SkinTexts", "Preview"),
    QT_TRANSLATE_NOOP("kdo::SkinTexts", "Progress of the current file"),
    QT_TRANSLATE_NOOP("kdo::SkinTexts", "Progress"),
    QT_TRANSLATE_NOOP("kdo::SkinTexts", "Remove the selected files"),
    QT_TRANSLATE_NOOP("kdo::SkinTexts", "Remove"),
    QT_TRANSLATE_NOOP("kdo::SkinTexts", "Set the begin time here"),
    QT_TRANSLATE_NOOP("kdo::SkinTexts", "Set the end time here"),
    QT_TRANSLATE_NOOP("kdo::SkinTexts", "Settings of every output format"),
    QT_TRANSLATE_NOOP("kdo::SkinTexts", "Settings of this format"),
    QT_TRANSLATE_NOOP("kdo::SkinTexts", "Settings"),
    QT_TRANSLATE_NOOP("kdo::SkinTexts", "Source files"),
    QT_TRANSLATE_NOOP("kdo::SkinTexts", "Step back"),
    QT_TRANSLATE_NOOP("kdo::SkinTexts", "Step forward"),
    QT_TRANSLATE_NOOP("kdo::SkinTexts", "Stop the conversion"),
    QT_TRANSLATE_NOOP("kdo::SkinTexts", "Stop the preview"),
    QT_TRANSLATE_NOOP("kdo::SkinTexts", "Stop"),
    QT_TRANSLATE_NOOP("kdo::SkinTexts", "Visit our web site"),
    QT_TRANSLATE_NOOP("kdo::SkinTexts", "Website"),
    QT_TRANSLATE_NOOP("kdo::SkinTexts", "Width"),
};

} // namespace

// Checking the list first means a text outside it is never translated, even if the loaded
// catalogue has an entry for it under this context.
QString translatedSkinText(const QString& text)
{
    // The entries are UTF-8 C strings, so the text is converted once; the byte array must outlive
    // both the comparisons and the translate call, which use its constData.
    const QByteArray source = text.toUtf8();
    // A linear search over the fixed list. The match is exact and case-sensitive, so "add files"
    // or "Add files " is not known and is shown as written.
    const bool known = std::any_of(kSkinTexts.begin(), kSkinTexts.end(),
                                   [&](const char* entry) { return std::strcmp(entry, source.constData()) == 0; });
    // The context must equal the one the entries were marked with, or no translation is found. A
    // known text that has no translation in the loaded catalogue comes back from translate
    // unchanged.
    return known ? QCoreApplication::translate("kdo::SkinTexts", source.constData()) : text;
}

} // namespace kdo
