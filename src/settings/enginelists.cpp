/*
 * Turns the engine's compressor lists, its Windows Media profiles and the file writer's RealMedia
 * profiles into the string lists the settings dialog shows. fillEngineLists rebuilds four lists
 * and fillWmv8ProfileList only the fifth; each list is reassigned or cleared first, so calling
 * either again replaces its lists rather than appending to them.
 */
#include "settings/enginelists.h"

#include "engine/videoedit.h"
#include "engine/videofile.h"

namespace kdo {

namespace {

QStringList compressorList(const EngineNameList& compressors)
{
    // The untranslated text comes first, so entry 0 means no compressor and engine compressor i
    // sits at entry i + 1; an engine with no compressors still gives a one-entry list.
    QStringList list{QString::fromLatin1(kFullUncompressed)};
    for (int i = 0; i < compressors.Count(); ++i)
        list << compressors.Name(i);
    return list;
}

} // namespace

void fillEngineLists(EngineLists& lists, DVideoEdit& videoEdit, const IVideoFile& videoFileWriter)
{
    lists.avicb_vc = compressorList(videoEdit.VideoCompressors());
    lists.avicb_ac = compressorList(videoEdit.AudioCompressors());

    lists.rmcb_format.clear();
    for (int i = 0; i < videoFileWriter.RMProfileCount(); ++i)
        lists.rmcb_format << videoFileWriter.RMProfileName(i);

    lists.wmacb_format.clear();
    const WmvProfileList& profiles = videoEdit.WMVProfiles();
    for (int i = 0; i < profiles.Count(); ++i)
        if (profiles.IsAudioProfile(i))
            lists.wmacb_format << profiles.Name(i).mid(26);
}

void fillWmv8ProfileList(EngineLists& lists, DVideoEdit& videoEdit)
{
    lists.wmvcb_format.clear();
    const WmvProfileList& profiles = videoEdit.WMVProfiles();
    for (int i = 0; i < profiles.Count(); ++i)
        lists.wmvcb_format << profiles.Name(i).mid(i <= 23 ? 26 : 16);
}

} // namespace kdo
