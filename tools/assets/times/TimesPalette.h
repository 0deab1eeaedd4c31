#pragma once
#include <QRgb>

namespace timesassets {

// The few colours of The Varkovia Times: newsprint, ink and a tired office.
namespace colour {
constexpr QRgb kClear = 0x00000000;
constexpr QRgb kInk = 0xFF000000;
constexpr QRgb kPaper = 0xFFFFFFFF;
constexpr QRgb kCream = 0xFFFFFBEF;
constexpr QRgb kRule = 0xFF8E8E8E;      // ruled text lines
constexpr QRgb kGridLine = 0xFFBDBDBD;  // the page's cell grid
constexpr QRgb kDesk = 0xFFE2DBCB;      // the desk around everything
constexpr QRgb kColumn = 0xFFCCC3AF;    // the feed column
constexpr QRgb kColumnEdge = 0xFF9C927D;
constexpr QRgb kShadow = 0xFF958B76;
constexpr QRgb kHint = 0xFF7A705E;
constexpr QRgb kDark = 0xFF2E2B27;      // panels
constexpr QRgb kSteel = 0xFF8A929C;
constexpr QRgb kSteelLight = 0xFFC4CAD2;
constexpr QRgb kSteelDark = 0xFF3B4048;
constexpr QRgb kRed = 0xFFD02020;
constexpr QRgb kPaleRed = 0xFFF4D2C8;
constexpr QRgb kGreen = 0xFF20B040;
}  // namespace colour

}  // namespace timesassets
