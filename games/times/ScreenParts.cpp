/*
 * Builds the button and the message text for the screens that show a result and wait for one
 * click. Both are placed from the screen's size, and the caller has to add them to its own state.
 */
#include "times/ScreenParts.h"

#include "kit/FlxG.h"
#include "times/Assets.h"
#include "times/Const.h"

namespace times {

namespace {

constexpr int kButtonBottom = 50;
constexpr int kMessageMargin = 100;
constexpr double kMessageCentreY = 180;

}  // namespace

std::shared_ptr<kit::FlxButton> ScreenParts::makeBottomButton(const std::string& label, std::function<void()> callback) {
    auto button = std::make_shared<kit::FlxButton>(kit::FlxG::width / 2 - Const::buttonW / 2,
                                                   kit::FlxG::height - kButtonBottom, label, std::move(callback));
    button->loadGraphic(Assets::button);
    button->label->color = 0x000000;
    return button;
}

std::shared_ptr<kit::FlxText> ScreenParts::makeMessageText(const std::string& text, std::uint32_t color) {
    auto message = std::make_shared<kit::FlxText>(kMessageMargin, 0, kit::FlxG::width - 2 * kMessageMargin);
    message->setFormat("", 8, color);
    message->setText(text);
    // The height depends on the font and the wrapped text, so both are set first. A text 60 high
    // starts at y 150 and ends at 210.
    message->y = kMessageCentreY - message->height / 2;
    return message;
}

}  // namespace times
