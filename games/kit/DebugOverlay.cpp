/*
 * Rebuilds the panel on every draw from the tail of FlxG::logLines, so its height follows the
 * measured text.
 */
#include "kit/DebugOverlay.h"

#include <algorithm>

#include "kit/FlxCamera.h"
#include "kit/FlxG.h"

namespace kit {

DebugOverlay::DebugOverlay(int width) : text_(0, 0, width - 4) {}

void DebugOverlay::draw(FlxCamera& camera) {
    if (!visible_) return;
    const auto& lines = FlxG::logLines;
    std::string shown;
    // Starts kLines before the end, or at 0 for a shorter log: 30 lines show 18 to 29, 5 lines
    // show 0 to 4.
    for (std::size_t i = lines.size() - std::min<std::size_t>(lines.size(), kLines); i < lines.size(); ++i) {
        shown += lines[i];
        shown += '\n';
    }
    text_.setText(shown.empty() ? "(log is empty)" : shown);
    const int panelHeight = std::min(camera.buffer.height(), int(text_.height) + 4);
    const int top = camera.buffer.height() - panelHeight;
    camera.drawRect({0, top, camera.buffer.width(), panelHeight}, 0xB0000000);
    text_.x = 2;
    text_.y = top + 2;
    text_.draw();
}

}  // namespace kit
