/*
 * Places a message and a button inside a centred box once, in the constructor; show then swaps
 * their contents and makes everything visible. The positions are worked out from the box's corner
 * at construction, so moving the box later does not move them.
 */
#include "times/CenterPopup.h"

#include "kit/FlxG.h"
#include "times/Assets.h"
#include "times/Const.h"

namespace times {

namespace {

constexpr int kMessageMargin = 40;
constexpr int kMessageTop = 70;
constexpr int kButtonBottom = 50;

}  // namespace

CenterPopup::CenterPopup()
    : kit::FlxSprite(kit::FlxG::width / 2 - kWidth / 2, kit::FlxG::height / 2 - kHeight / 2, Assets::centerPopup),
      subObjects(std::make_shared<kit::FlxGroup>()) {
    messageText = std::make_shared<kit::FlxText>(x + kMessageMargin, y + kMessageTop, kWidth - 2 * kMessageMargin);
    messageText->setFormat("", 8, 0xFFFFFF, "left");
    // The button starts 306 / 2 - 120 / 2 = 93 pixels from the box's left edge and 206 - 50 = 156
    // below its top.
    nextButton = std::make_shared<kit::FlxButton>(x + kWidth / 2 - Const::buttonW / 2, y + kHeight - kButtonBottom, "");
    nextButton->loadGraphic(Assets::button);
    nextButton->label->color = 0x000000;
    visible = messageText->visible = nextButton->visible = false;
    subObjects->add(messageText);
    subObjects->add(nextButton);
}

void CenterPopup::show(const std::string& message, const std::string& buttonLabel, std::function<void()> callback) {
    messageText->setText(message);
    nextButton->label->setText(buttonLabel);
    // Replaces the callback of an earlier show.
    nextButton->onUp = std::move(callback);
    visible = messageText->visible = nextButton->visible = true;
}

}  // namespace times
