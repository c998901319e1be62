/*
 * Draws a row of star icons for a given count and, during the campaign's auto-advance, starts a
 * timed close. Both setters bind the icons first, so they may run before Awake. StarNum hangs the
 * close on the last lit star's tween, while the battle result form with two stars starts it at
 * once. Either way CloseHander starts a coroutine that waits, asks the campaign again and only
 * then runs closeAction.
 */
#include "heroscreens/view/StarView.h"

#include <algorithm>
#include <string>

#include "battle/BattleScreenLinks.h"
#include "engine/SceneObject.h"
#include "engine/motion/UITweener.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILayoutValue.h"
#include "engine/ui/UISprite.h"
#include "ui/util/UIUtil.h"

namespace Zel::Hero::View {

namespace {
// The campaign stands above the hero screens: its auto-advance state comes through the battle's links, the
// same answers the battle result view reads.
Battle::View::BattleScreenLinks& Campaign() {
    return Battle::View::BattleScreenLinks::Get();
}
}  // namespace

void StarView::Awake() {
    Bind();
}

void StarView::Bind() {
    if (m_bound)
        return;
    m_bound = true;
    // A list that is already filled wins over the search by name.
    if (!starIconArr.empty())
        return;
    // Without a list from the layout, the stars are the children named star0, star1, ... in order.
    for (int i = 0;; ++i) {
        // The numbering must have no gap: with star0, star1 and star3 the search stops at 2 and
        // the row has two icons.
        Engine::SceneObject* star = gameObject()->FindDeep("star" + std::to_string(i));
        if (!star)
            break;
        starIconArr.emplace_back(star->GetComponent<Engine::UISprite>());
    }
}

bool StarView::SetLayoutProperty(std::string_view key, const Engine::UILayoutValue& value) {
    if (key == "disableWithGrayColor") {
        if (auto b = value.Bool())
            return disableWithGrayColor = *b, true;
    } else if (key == "autoAlignCenter") {
        if (auto b = value.Bool())
            return autoAlignCenter = *b, true;
    }
    return false;
}

void StarView::StarNum(uint32_t value) {
    Bind();
    // The stored count is a byte, so it is capped first: a bare cast would turn 300 into 44. The
    // lit count is capped again by the icons, so 7 on a row of five lights five while StarNum()
    // returns 7.
    _starNum = static_cast<uint8_t>(std::min<uint32_t>(value, 255));
    const size_t count = starIconArr.size();
    const size_t lit = std::min<size_t>(count, _starNum);
    for (size_t i = 0; i < count; ++i) {
        Engine::UISprite* star = starIconArr[i].get();
        if (!star)
            continue;
        Engine::UITweener* tween = star->gameObject()->GetComponent<Engine::UITweener>();
        if (i < lit) {
            star->gameObject()->SetActive(true);
            if (disableWithGrayColor)
                star->color(Engine::Color{1, 1, 1, 1});
            if (tween)
                tween->enabled(true);
        } else if (disableWithGrayColor) {
            star->gameObject()->SetActive(true);
            star->color(UI::UIUtil::GrayColor);
        } else {
            star->gameObject()->SetActive(false);
        }
    }
    if (disableWithGrayColor) {
        // The test for a lit star also keeps lit - 1 from wrapping around on an empty row.
        if (lit > 0 && Campaign().IsAutoCarry())
            if (Engine::UISprite* last = starIconArr[lit - 1].get())
                if (auto* tween = last->gameObject()->GetComponent<Engine::UITweener>()) {
                    // A row redrawn during the advance keeps one close on its last star, not one per redraw.
                    tween->onFinished.Remove(this);
                    // The owner passed as the last argument is what the Remove above matches. The
                    // callback checks its reference again, because the view may be gone when the
                    // tween ends.
                    tween->AddOnFinished(
                        [self = Engine::Ref<StarView>(this)] {
                            if (StarView* view = self.get())
                                view->CloseHander();
                        },
                        this);
                }
    } else if (autoAlignCenter) {
        // Hidden stars leave the row shorter, so the grid lays out the rest again.
        if (auto* grid = gameObject()->GetComponentInChildren<Engine::UIGrid>(true)) {
            grid->enabled(true);
            grid->Reposition();
        }
    }
}

void StarView::SetStarNumForBattleResultView(uint32_t starCount, int32_t lostIndex) {
    Bind();
    if (starCount != 2) {
        StarNum(starCount);
        return;
    }
    // With a lostIndex of 1, icons 0 and 2 stay visible. An index outside the row hides none.
    for (size_t i = 0; i < 3 && i < starIconArr.size(); ++i)
        if (Engine::UISprite* star = starIconArr[i].get())
            star->gameObject()->SetActive(true);
    if (lostIndex >= 0 && static_cast<size_t>(lostIndex) < starIconArr.size())
        if (Engine::UISprite* lost = starIconArr[lostIndex].get())
            lost->gameObject()->SetActive(false);
    if (Campaign().IsAutoCarry())
        CloseHander();
}

void StarView::CloseHander() {
    StartCoroutine(autoCarryClose(), "autoCarryClose");
}

Engine::Task StarView::autoCarryClose() {
    co_await Engine::WaitSeconds(1.0);
    Battle::View::BattleScreenLinks& campaign = Campaign();
    // The advance may have been switched off during the wait. In that case closeAction does not
    // run and the campaign is told of a user close instead.
    if (campaign.IsAutoCarry()) {
        campaign.IsUserClose(false);
        if (closeAction)
            closeAction();
    } else {
        campaign.IsUserClose(true);
    }
}

}  // namespace Zel::Hero::View
