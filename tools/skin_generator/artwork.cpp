// The picture container and the geometry helpers shared by the window painters.
#include "tools/skin_generator/artwork.h"

namespace morvex::skinart {

// All SkinPictureCount slots start empty, and a picture is made the first time it is asked for.
Artwork::Artwork() : m_pictures(SkinPictureCount) {}

PixelCanvas& Artwork::operator[](SkinPicture p)
{
    auto& slot = m_pictures[size_t(p)];
    // A new canvas gets the picture's built-in size and a fixed opaque fill. Find never creates
    // one, so it returns null for pictures not yet painted.
    if (!slot) {
        const SkinPictureInfo& info = SkinPictureOf(p);
        slot = std::make_unique<PixelCanvas>(info.builtInWidth, info.builtInHeight, 0xFF1A1B1D);
    }
    return *slot;
}

const PixelCanvas* Artwork::Find(SkinPicture p) const
{
    return m_pictures[size_t(p)].get();
}

const SkinControlDefault& Ctl(int id)
{
    return SkinControlDefaults[size_t(id)];
}

QRect OwnRect(int id)
{
    const SkinControlDefault& c = Ctl(id);
    return QRect(c.left, c.top, c.width, c.height);
}

QRect WindowRect(int id)
{
    const SkinRect r = ControlWindowRect(SkinControlDefaults, id);
    return QRect(r.x, r.y, r.width, r.height);
}

std::vector<SkinCut> Cuts(int id)
{
    return SkinControlCuts(SkinControlDefaults, id);
}

QRect CutRect(const SkinCut& cut)
{
    return QRect(cut.x, cut.y, cut.width, cut.height);
}

namespace {

// Follows parentId upward until a parent is a window root. The walk is capped at SkinControlCount
// steps and yields Form_NullControl if no root is found.
int RootOf(int id)
{
    for (int guard = 0; guard < SkinControlCount; ++guard) {
        const int parent = Ctl(id).parentId;
        if (SkinWindowRootIndex(parent) >= 0)
            return parent;
        id = parent;
    }
    return Form_NullControl;
}

} // namespace

// True when no visible control under this root overlaps r in window coordinates. The root itself,
// assistant controls and panels never count as taken.
bool IsFreeArea(int root, const QRect& r)
{
    for (int id = 1; id < Form_NullControl; ++id) {
        const SkinControlDefault& c = Ctl(id);
        if (!c.visible || id == root || RootOf(id) != root)
            continue;
        if (c.kind == MORVEXSkinAssistantControl || c.kind == MORVEXSkinPanelControl)
            continue;
        if (WindowRect(id).intersects(r))
            return false;
    }
    return true;
}

void PaintAll(Artwork& art)
{
    PaintDeckPictures(art);
    PaintDeckFonts(art);
    PaintDeckSliders(art);
    PaintEqualizerPictures(art);
    PaintSheetPictures(art);
    PaintFullScreenPictures(art);
    PaintMasks(art);
}

} // namespace morvex::skinart
