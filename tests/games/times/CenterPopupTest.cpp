// The centred message box: hidden until shown, its button calling the latest callback.
#include "WorkDayFixture.h"
#include "times/CenterPopup.h"

using times::CenterPopup;

namespace {

// A screen holding only a popup, as the work-day screen adds it.
class PopupState : public kit::FlxState {
public:
    // The message and the button sit in a group of their own, so adding the popup is followed by
    // adding that group. Coming later among the members, they are drawn over the box.
    void create() override {
        popup = add(std::make_shared<CenterPopup>());
        add(popup->subObjects);
    }
    std::shared_ptr<CenterPopup> popup;
};

class CenterPopupTest : public timestest::WorkDayFixture {
protected:
    CenterPopup& startPopup() {
        auto state = std::make_unique<PopupState>();
        // The raw pointer is taken before the state is moved into the game, which owns it from
        // then on. The popup exists only once create has run, so it must not be read before
        // startGame.
        PopupState* raw = state.get();
        startGame(std::move(state));
        return *raw->popup;
    }
};

TEST_F(CenterPopupTest, CentredOnTheScreenWithMessageAndButtonInPlace) {
    CenterPopup popup;
    // The numbers share the centre 270, 160: 117 + 306 / 2 = 270 and 57 + 206 / 2 = 160. Text and
    // button have the same middle, 157 + 226 / 2 and 210 + 120 / 2.
    EXPECT_EQ(popup.x, 117);
    EXPECT_EQ(popup.y, 57);
    EXPECT_EQ(popup.width, 306);
    EXPECT_EQ(popup.height, 206);
    EXPECT_EQ(popup.messageText->x, 157);
    EXPECT_EQ(popup.messageText->y, 127);
    EXPECT_EQ(popup.messageText->width, 226);
    EXPECT_EQ(popup.messageText->getAlignment(), "left");
    // The mask drops the alpha byte, so only the colour is compared.
    EXPECT_EQ(popup.messageText->color & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_EQ(popup.nextButton->x, 210);
    EXPECT_EQ(popup.nextButton->y, 213);
    EXPECT_EQ(popup.nextButton->width, 120);
    EXPECT_EQ(popup.nextButton->height, 21);
    ASSERT_TRUE(popup.nextButton->label);
    EXPECT_EQ(popup.nextButton->label->color & 0xFFFFFF, 0x000000u);
    ASSERT_EQ(popup.subObjects->length(), 2);
    EXPECT_EQ(popup.subObjects->members[0], popup.messageText);
    EXPECT_EQ(popup.subObjects->members[1], popup.nextButton);
    EXPECT_FALSE(popup.visible);
    EXPECT_FALSE(popup.messageText->visible);
    EXPECT_FALSE(popup.nextButton->visible);
}

TEST_F(CenterPopupTest, HiddenButtonNeverFires) {
    CenterPopup& popup = startPopup();
    int calls = 0;
    // The callback is set directly, because going through show would also make the button visible.
    popup.nextButton->onUp = [&] { ++calls; };
    clickOn(*popup.nextButton);
    runner_->step();
    EXPECT_EQ(calls, 0);
}

TEST_F(CenterPopupTest, ShowSetsTheTextsAndTheLatestCallbackFires) {
    CenterPopup& popup = startPopup();
    int first = 0, second = 0;
    popup.show("First message.", "One", [&] { ++first; });
    // The second call comes before any click, so it must replace both texts and the first
    // callback, not queue behind them.
    popup.show("A longer message that wraps onto a second line of the box.", "Two", [&] { ++second; });
    EXPECT_TRUE(popup.visible);
    EXPECT_TRUE(popup.messageText->visible);
    EXPECT_TRUE(popup.nextButton->visible);
    EXPECT_EQ(popup.messageText->getText(), "A longer message that wraps onto a second line of the box.");
    EXPECT_GT(popup.messageText->height, 12);  // wrapped within the 226 pixels
    EXPECT_EQ(popup.nextButton->label->getText(), "Two");
    runner_->step();
    clickOn(*popup.nextButton);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

}  // namespace
