// The one way the chart asks for a font, so that every text shares face, pitch and fallback.
#pragma once

class CDC;
class CFont;

// Creates font as the chart's texts want it: face "Arial", no italic, underline or strike-out, ANSI character
// set, default precisions and quality, pitch-and-family 1, with the given height, width and weight; then
// selects it, or the stock device default font when it cannot be created. Returns the font it replaced.
CFont* SelectChartFont(CDC* pDC, CFont& font, int height, int width, int weight);
