// What the painting files of the Qt back end share among themselves.
#pragma once

#include "Records.h"

namespace tk
{
// Paints the statics' own paints held back by messages deeper than nAboveDepth, leaving out
// `superseded` (whose paint a full redraw takes over); nullptr leaves out none.
void PaintDeferred(int nAboveDepth, const WndCore* superseded);
// Paints every held-back own paint of a static.
void PaintAllDeferred();
// Asked from a full redraw of a static that would paint it now: whether the paint waits (see
// DeferredPaints.cpp), inside a handler and outside any paint. The static is invalid already.
bool DeferRedraw(WndCore* core);
// Whether the dialog's surface can take a paint of its own now: it has the window's size and
// ratio, and no paint runs into another picture.
bool SurfaceServes(WndCore* core);
// Runs the paint of a dialog marked invalid straight into its surface (SurfaceServes), outside
// any paint of Qt's, and tells whether every pixel came out as it was. Nothing reaches the
// screen: the caller shows what changed.
bool RepaintSurfaceUnchanged(WndCore* core);
// Applies the shows and hides asked for during the paint that has just ended.
void ApplyPendingVisibility();
// Counts every message handed to a window and every invalidation, show or hide asked of the
// toolkit: while it stands still, no window has been told of a change.
extern long g_nChangeSerial;
} // namespace tk
