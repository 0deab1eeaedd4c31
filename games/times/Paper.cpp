/*
 * Runs the front page: a fixed pool of articles is reused, with visibility marking which of them
 * are on the page. A drag starts from the feed through spawnArticleAtMouse or from a press on a
 * placed article; update then keeps the held article under the pointer, and the release snaps it
 * to the grid or hides it. draggingArticle is the state these steps share, and at most one article
 * is held at a time. The summary and the marking of printed stories read the same visible
 * articles, so the two agree if nothing changes between them.
 */
#include "times/Paper.h"

#include <algorithm>

#include "kit/FlxG.h"
#include "times/Article.h"
#include "times/Assets.h"
#include "times/Const.h"
#include "times/GameStatus.h"
#include "times/NewsItem.h"

namespace times {

namespace {

constexpr std::uint32_t kNoTint = 0xFFFFFFFF;
constexpr std::uint32_t kOverlapTint = 0xFFFF0000;
constexpr int kLogoAbovePage = 30;

// Moves one coordinate fully onto the page's span and rounds it to the nearest cell boundary,
// a half cell rounding up.
double snapAxis(double position, int pageStart, int pageSpan, double articleSpan) {
    // The inner max keeps the upper bound from falling below 0 for an article larger than the
    // page, since std::clamp requires ordered bounds.
    const double clamped = std::clamp(position - pageStart, 0.0, std::max(0.0, pageSpan - articleSpan));
    // The clamped value is never negative, so the cast rounds down. With 50-pixel cells, 75 gives
    // 1.5 + 0.5 = 2 and lands on 100, while 74 gives 1.98 and lands on 50.
    return static_cast<int>(clamped / Const::p + 0.5) * Const::p + pageStart;
}

kit::FlxPoint mousePoint() { return {kit::FlxG::mouse.x, kit::FlxG::mouse.y}; }

}  // namespace

Paper::Paper()
    : kit::FlxSprite(Const::paperX, Const::paperY, NoGraphic{}),
      subObjects(std::make_shared<kit::FlxGroup>()),
      articles(std::make_shared<kit::FlxGroup>()) {
    makeGraphic(Const::paperW, Const::paperH, 0);

    // Without a game status the page takes the nameplate of the state in control.
    const bool stateInControl = !GameStatus::instance || GameStatus::instance->stateInControl;
    logoSprite = std::make_shared<kit::FlxSprite>(0, 0, stateInControl ? Assets::logoSmall : Assets::logoSmall2);
    logoSprite->x = Const::paperX + (Const::paperW - logoSprite->width) / 2;
    logoSprite->y = Const::paperY - kLogoAbovePage;
    subObjects->add(logoSprite);

    for (int round = 0; round < kPoolRounds; ++round) {
        addArticle(std::make_shared<Article>(Assets::articleB, kArticleSizeB, kit::FlxPoint{10, 10}, 130));
        addArticle(std::make_shared<Article>(Assets::articleM, kArticleSizeM, kit::FlxPoint{10, 10}, 80));
        addArticle(std::make_shared<Article>(Assets::articleS, kArticleSizeS, kit::FlxPoint{5, 5}, 40));
    }

    // Both callbacks capture this page, so it must stay at the same address while they are
    // registered.
    mouseUpListener_ = kit::StageListener(rt::Stage::EventType::MouseUp, [this](const rt::StageEvent&) { onMouseUp(); });
    mouseDownListener_ =
        kit::StageListener(rt::Stage::EventType::MouseDown, [this](const rt::StageEvent&) { onMouseDown(); });
}

// The article goes into both groups: articles is the pool that the searches walk, subObjects is
// what the screen draws. Its text is added after it so that it is drawn on top.
void Paper::addArticle(std::shared_ptr<Article> article) {
    articles->add(article);
    subObjects->add(article);
    subObjects->add(article->text);
}

// The cast holds because addArticle is the one place here that fills the group, and it takes
// nothing but Article. The index must lie from 0 to articleCount() - 1.
Article& Paper::articleAt(int index) const { return static_cast<Article&>(*articles->members[index]); }

PaperSummary Paper::getSummary() const {
    PaperSummary summary;
    for (int i = 0; i < articleCount(); ++i) {
        const Article& article = articleAt(i);
        if (article.visible && article.newsItem) summary.applyNewsItem(*article.newsItem, article.articleSize);
    }
    return summary;
}

void Paper::markNewsItemsUsed() {
    for (int i = 0; i < articleCount(); ++i) {
        Article& article = articleAt(i);
        if (article.visible && article.newsItem) article.newsItem->used = true;
    }
}

int Paper::getArticleSizeWithNewsItem(const NewsItem* item) const {
    for (int i = 0; i < articleCount(); ++i) {
        const Article& article = articleAt(i);
        // The held article is skipped here and answered by getDraggingArticleSizeWithNewsItem, so
        // a caller can tell a placed story from one still in the hand.
        if (article.visible && &article != draggingArticle && article.newsItem == item) return article.articleSize;
    }
    return -1;
}

int Paper::getDraggingArticleSizeWithNewsItem(const NewsItem* item) const {
    return draggingArticle && draggingArticle->newsItem == item ? draggingArticle->articleSize : -1;
}

void Paper::spawnArticleAtMouse(int articleSize, rt::AssetClass bitmap, NewsItem* item) {
    if (!item) return;
    // Dropping first hides the held article, which returns it to the pool and lets the search
    // below pick it again.
    dropHeld();
    Article* chosen = nullptr;
    for (int i = 0; i < articleCount() && !chosen; ++i) {
        Article& article = articleAt(i);
        if (!article.visible && article.articleSize == articleSize) chosen = &article;
    }
    // With every article of this size in use no drag starts, and earlier copies of the story stay
    // where they are.
    if (!chosen) return;

    chosen->newsItem = item;
    chosen->text->setText(item->getArticleText());
    chosen->loadGraphic(bitmap);
    chosen->setVisible(true);
    // No position is set here; the next update centres the article on the pointer.
    draggingArticle = chosen;
    kit::FlxG::play(Assets::dragSound, 1);

    // A story lies on the page at most once: its earlier copy leaves as the new drag starts.
    for (int i = 0; i < articleCount(); ++i) {
        Article& article = articleAt(i);
        if (&article != chosen && article.visible && article.newsItem == item) article.setVisible(false);
    }
}

bool Paper::testArticleOverlapOther(const Article& article) const {
    for (int i = 0; i < articleCount(); ++i) {
        const Article& other = articleAt(i);
        // The article itself is left out, as it would otherwise always overlap itself.
        if (&other != &article && other.visible && article.overlaps(other)) return true;
    }
    return false;
}

void Paper::onMouseDown() {
    // A press while an article is still held (its release never arrived) continues that drag:
    // the next release drops it by the usual rules instead of leaving it unsnapped on the page.
    if (!enabled || draggingArticle) return;
    const kit::FlxPoint pointer = mousePoint();
    for (int i = 0; i < articleCount(); ++i) {
        Article& article = articleAt(i);
        // Where several articles lie under the pointer, the first in pool order is taken, which
        // need not be the one drawn on top.
        if (article.visible && article.overlapsPoint(pointer)) {
            draggingArticle = &article;
            article.color = kNoTint;
            kit::FlxG::play(Assets::dragSound, 1);
            return;
        }
    }
}

void Paper::onMouseUp() {
    if (!draggingArticle) return;
    Article& article = *draggingArticle;
    draggingArticle = nullptr;
    if (enabled) kit::FlxG::play(Assets::dropSound, 1);
    // The pointer decides whether the drop counts, not the article's edges: an article hanging
    // over the border is pulled in as long as the pointer is on the page.
    if (!enabled || !overlapsPoint(mousePoint())) {
        article.setVisible(false);
        return;
    }
    // Snapping comes before the overlap test so that a slightly careless drop still fits. A
    // 100-pixel article dropped at 90 beside one covering 0 to 100 overlaps by 10, but snaps to
    // 100 and then only touches it.
    snapToGrid(article);
    // Rounding can push an article past the edge when its size is not a whole number of cells, so
    // the border is checked again after the snap.
    const bool offPage = article.y + article.height > y + height || article.x + article.width > x + width;
    if (testArticleOverlapOther(article) || offPage) article.setVisible(false);
}

void Paper::snapToGrid(Article& article) const {
    article.x = snapAxis(article.x, Const::paperX, Const::paperW, article.width);
    article.y = snapAxis(article.y, Const::paperY, Const::paperH, article.height);
}

void Paper::dropHeld() {
    if (draggingArticle) draggingArticle->setVisible(false);
    draggingArticle = nullptr;
}

void Paper::update() {
    if (!enabled) dropHeld();
    // The held article is moved before the overlap check, so the tint matches where it is now.
    // Both articles of an overlapping pair turn red, because each is tested against the others.
    if (draggingArticle) {
        draggingArticle->x = kit::FlxG::mouse.x - draggingArticle->width / 2;
        draggingArticle->y = kit::FlxG::mouse.y - draggingArticle->height / 2;
    }
    for (int i = 0; i < articleCount(); ++i) {
        Article& article = articleAt(i);
        if (article.visible) article.color = testArticleOverlapOther(article) ? kOverlapTint : kNoTint;
    }
    kit::FlxSprite::update();
}

}  // namespace times
