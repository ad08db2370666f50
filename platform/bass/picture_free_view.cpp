// The file as the layer's readers see it; see picture_free_view.h.
#include "platform/bass/picture_free_view.h"

#include "platform/bass/flac_without_pictures.h"
#include "platform/bass/leading_id3v2.h"
#include "platform/bass/ogg_without_pictures.h"
#include "platform/bass/trailing_tags.h"

namespace morvex::bass {

FileView PictureFreeView(int fd, int64_t fileSize, StreamTags tags)
{
    // streamStart is where the stream begins, past any leading ID3v2 tags; with Kept, those tags
    // come first.
    const int64_t streamStart = LeadingId3v2End(fd, fileSize);
    FileView view;
    if (tags == StreamTags::Kept)
        view.AddFile(0, streamStart);
    // FLAC is tried before Ogg; if neither applies, the rest of the file is shown unchanged.
    if (!AddFlacWithoutPictures(view, fd, fileSize, streamStart)
        && !AddOggWithoutPictures(view, fd, fileSize, streamStart))
        view.AddRestOfFile(streamStart);
    // With LeftOut, the view stops where the trailing tags begin.
    if (tags == StreamTags::LeftOut)
        view.EndRestAt(TrailingTagsStart(fd, fileSize, streamStart));
    return view;
}

} // namespace morvex::bass
