// The painters' settings in the running program, and the entry points that use them.
#include "core/settings_records.h"
#include "skin/skin_loader.h"
#include "skin/skin_painter.h"
#include "skin/skin_text_settings.h"

namespace morvex {

SkinPaintSettings LiveSkinPaintSettings()
{
    return {SkinLoaded, &DeckTextSettings, Options_DeckCurrentVisualEffect.Value, Options_EQCurrentVisualEffect.Value};
}

void PaintSkinForm(const SkinControlIdSet& ControlSet, QPainter& Canvas, QSize Client, const QRect& Dirty)
{
    PaintSkinForm(LiveSkinPaintSettings(), ControlSet, Canvas, Client, Dirty);
}

void PaintOpenPanel(int PanelId, QPainter& Canvas)
{
    PaintOpenPanel(LiveSkinPaintSettings(), PanelId, Canvas);
}

} // namespace morvex
