// The painter families behind PaintSkinForm's dispatch by kind. Internal to the painters.
#pragma once

#include "skin/skin_paint_settings.h"

#include <QRect>
#include <QSize>

class QImage;
class QPainter;

namespace morvex {

// Plain pictures: a window background (unlit afterwards), a button, toggle, glyph or title bar
// by its state, the play-state glyph with its companion.
void PaintMainImage(int Id, QPainter& Canvas);
void PaintPlainControl(int Id, QPainter& Canvas);
void PaintPlayStateGlyph(int Id, QPainter& Canvas);

// Slider tracks with their knobs, ordinary or masked.
void PaintSliderTrack(int Id, QPainter& Canvas);
// Where a slider's knob can be drawn, in window coordinates (for the dirty-area test).
QRect SliderPaintArea(int Id);

// Text windows: small font (38..42) and numbers font (36, 37), or the system font (128, 129,
// 142, 162). Client is the window's size; nothing is drawn past it.
void PaintBitmapTextWindow(const SkinPaintSettings& Settings, int Id, QPainter& Canvas, QSize Client);
void PaintSystemTextWindow(int Id, QPainter& Canvas);

// A preallocated picture for painters that set single pixels (effect canvases, the masked
// position bar): transparent, `width` x `height`, made anew only when its size changes. The
// painter fills it and copies it over the window in one go.
enum class PaintOverlaySlot { DeckCanvas, EqualizerCanvas, MaskedPositionBar, Count };
QImage& PaintOverlay(PaintOverlaySlot slot, int width, int height);

// Effect canvases (43, 81) and the level meters (79 with 80).
void PaintEffectControl(const SkinPaintSettings& Settings, int Id, QPainter& Canvas);

} // namespace morvex
