// Hit testing of skin controls by rectangle and by slider mask.
#include "skin/skin_hit_testing.h"

#include "skin/skin_bitmaps.h"
#include "skin/skin_control_table.h"
#include "skin/skin_parameters.h"

#include <QImage>

namespace morvex {

bool HitTestControlRect(int Id, int X, int Y)
{
    // Hidden controls never hit; the rectangle comes from the live layout, so a child's position
    // includes its parent's Left and Top.
    return SkinControlTable[Id].Visible && ControlWindowRect(LiveSkinLayout(), Id).Contains(X, Y);
}

int MaskGreyLevel(const QImage& Mask, int X, int Y)
{
    // An empty picture, as GetSliderMaskBitmap gives for other ids, has no valid pixel, so its
    // level is always -1.
    if (!Mask.valid(X, Y))
        return -1;
    const QRgb p = Mask.pixel(X, Y);
    return qRed(p) == qGreen(p) && qGreen(p) == qBlue(p) ? qRed(p) : -1;
}

bool HitTestControlMask(int Id, int X, int Y)
{
    return HitTestControlRect(Id, X, Y) && MaskGreyLevel(GetSliderMaskBitmap(Id), X, Y) >= 0;
}

bool UsesSliderMask(int Id)
{
    return SkinParameters.MORVEXSkin_UseMaskedSliderControls != 0 && Id >= 0 && Id < SkinControlCount
           && MaskedSliderIDs.test(static_cast<size_t>(Id));
}

int FindControlAt(const SkinControlIdSet& ControlSet, int DefaultId, int X, int Y)
{
    int result = DefaultId;
    // Ids are tried in ascending order from 1, so id 0 is never tried.
    for (int id = 1; id <= Form_NullControl; ++id) {
        if (!ControlSet.test(static_cast<size_t>(id)))
            continue;
        // Each hit overwrites result, so the highest qualifying id wins. A masked slider skips the
        // kind and panel checks below, so only its mask pixel decides.
        if (UsesSliderMask(id)) {
            if (HitTestControlMask(id, X, Y))
                result = id;
            continue;
        }
        const StringIdentStructure& c = SkinControlTable[id];
        if (!HitTestControlRect(id, X, Y) || NonHitTestKinds.test(c.Kind))
            continue;
        const int parent = LiveSkinLayout().Parent(id);
        // Controls inside a panel other than DefaultId are skipped, so a button panel's items
        // answer only when searched from that panel.
        if (SkinControlTable[parent].Kind == MORVEXSkinPanelControl && parent != DefaultId)
            continue;
        result = id;
    }
    return result;
}

const QImage& GetSliderMaskBitmap(int Id)
{
    static const QImage none;
    switch (Id) {
    case DeckForm_VolumeButton:
    case DeckForm_VolumeImage: return SkinBitmap(SkinPicture::Deck_VolumeBarMask);
    case DeckForm_PitchButton:
    case DeckForm_PitchImage: return SkinBitmap(SkinPicture::Deck_PitchBarMask);
    case DeckForm_PosBarButton:
    case DeckForm_PosBarImage: return SkinBitmap(SkinPicture::Deck_PositionBarMask);
    default: return none;
    }
}

} // namespace morvex
