// What the drawing pass needs to know of the female band without drawing it.
#pragma once

#include "framework/Types.h"

class CCycloraView;

namespace FemaleBand {

// The rectangle the band narrows the clipping to; it stays in force for the rest of the pass.
CRect ClipRect(const CCycloraView& view);
// Whether DrawFemaleBand would narrow the clipping for the member being drawn.
bool WouldClip(const CCycloraView& view);

} // namespace FemaleBand
