#pragma once
#include <functional>
#include <memory>
#include <string>

#include "kit/FlxButton.h"
#include "kit/FlxGroup.h"
#include "kit/FlxSprite.h"
#include "kit/FlxText.h"

namespace times {

// A message box with one button, centred on the screen; hidden, with its button and message,
// until show. A hidden popup's button never fires. The screen adds the popup, then its subObjects.
class CenterPopup : public kit::FlxSprite {
public:
    static constexpr int kWidth = 306;
    static constexpr int kHeight = 206;

    CenterPopup();

    // Sets the message and the button's label, makes the callback the button's release
    // callback and shows the popup, the message and the button.
    void show(const std::string& message, const std::string& buttonLabel, std::function<void()> callback);

    // The message text, then the button.
    std::shared_ptr<kit::FlxGroup> subObjects;
    std::shared_ptr<kit::FlxButton> nextButton;
    std::shared_ptr<kit::FlxText> messageText;
};

}  // namespace times
