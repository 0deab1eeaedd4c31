#pragma once
#include <memory>

#include "kit/FlxGroup.h"
#include "kit/FlxSprite.h"
#include "kit/StageListener.h"
#include "runtime/Library.h"
#include "times/PaperSummary.h"

namespace times {

class Article;
class NewsItem;

// The front page: a transparent 200 x 250 rectangle at (paperX, paperY) over the grid drawn by
// the background, a nameplate above it and a pool of 30 articles. Stories pulled from the feed
// are dragged with the pointer and dropped onto the 4 x 5 grid of 50-pixel cells; a drop that
// overlaps another article or ends off the page takes the story off the page.
// The screen adds the page, then subObjects.
class Paper : public kit::FlxSprite {
public:
    static constexpr int kArticleSizeS = PaperSummary::kArticleSizeS;  // 1 x 2 cells
    static constexpr int kArticleSizeM = PaperSummary::kArticleSizeM;  // 2 x 2 cells
    static constexpr int kArticleSizeB = PaperSummary::kArticleSizeB;  // 3 x 3 cells
    static constexpr int kPoolRounds = 10;  // rounds of one big, one medium and one small article

    // Builds the page, the pool and the nameplate (chosen by the government in control), and
    // listens to mouse releases and presses on the framework's stage.
    Paper();

    // Everything the page draws: the nameplate, then each article followed by its text.
    std::shared_ptr<kit::FlxGroup> subObjects;
    // False once the day's time is up: the page ignores the mouse and drops what is held.
    bool enabled = true;
    // The pool of Article, in order big, medium, small, big, ...
    std::shared_ptr<kit::FlxGroup> articles;
    // The article following the pointer, or nullptr.
    Article* draggingArticle = nullptr;
    std::shared_ptr<kit::FlxSprite> logoSprite;

    // The tally of the articles on the page (visible ones, the held one included).
    PaperSummary getSummary() const;
    // Marks the stories of the articles on the page as printed.
    void markNewsItemsUsed();
    // The size of the first placed (visible, not held) article of the story, or -1.
    int getArticleSizeWithNewsItem(const NewsItem* item) const;
    // The size of the held article when it shows the story, or -1.
    int getDraggingArticleSizeWithNewsItem(const NewsItem* item) const;
    // Starts a drag of the story at the size with the size's bitmap: drops what is held, takes
    // the first free article of that size and takes any other copy of the story off the page.
    void spawnArticleAtMouse(int articleSize, rt::AssetClass bitmap, NewsItem* item);
    // True when another visible article shares area with this one (touching edges do not).
    bool testArticleOverlapOther(const Article& article) const;

    // Stage listeners: picking a placed article up, and dropping the held one.
    void onMouseDown();
    void onMouseUp();

    void update() override;

    Article& articleAt(int index) const;
    int articleCount() const { return articles->length(); }

private:
    void addArticle(std::shared_ptr<Article> article);
    void dropHeld();
    // Moves the article fully onto the page and rounds it to the nearest cell, a half cell up.
    void snapToGrid(Article& article) const;

    kit::StageListener mouseUpListener_;
    kit::StageListener mouseDownListener_;
};

}  // namespace times
