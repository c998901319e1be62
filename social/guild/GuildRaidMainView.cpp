/*
 * Shows the raid chapters as cards copied from a template and placed on a zig-zag line. The first
 * planned fill waits for the scroll panel's onAnchorUpdate, or comes from OnStartProc when there
 * is no panel; DoneRefreshSize does its work once. Later map notices clear the content and build
 * the whole list again. If the current target lies far enough along, a centring component brings
 * its card to the middle and is then switched off.
 */
#include "social/guild/GuildRaidMainView.h"

#include <algorithm>

#include "engine/Task.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILayoutValue.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UITexture.h"
#include "game/GameData.h"
#include "social/guild/GuildController.h"
#include "social/guild/GuildCopy.h"
#include "social/guild/GuildRaidProxy.h"
#include "social/guild/GuildRaidTemplate.h"
#include "social/guild/GuildRaidViewUtil.h"
#include "ui/util/UIUtil.h"

namespace Zel::Guild::View {

namespace {
using U = GuildRaidViewUtil;
using Controller::GuildController;
using Model::GuildRaidProxy;
// Compared with the zero-based index, so chapters 1 to 8 are not held back by VisibleLimit.
constexpr size_t ALWAYS_SHOWN = 8;
constexpr float CARD_STEP = 150, CARD_RISE = 100;
}  // namespace

void GuildRaidMainView::RegisterDelegates() {
    if (GuildController* c = GuildController::Instance())
        c->refreshMapInfoHandler.Add(this, &GuildRaidMainView::OnRefreshMapInfo);
    // The cards are placed once the scroll panel has laid out its region.
    m_panel = U::Get<Engine::UIPanel>(gameObject(), "core/sv");
    if (Engine::UIPanel* panel = m_panel.get())
        panel->onAnchorUpdate.Add(this, &GuildRaidMainView::DoneRefreshSize);
}

void GuildRaidMainView::UnregisterDelegates() {
    if (GuildController* c = GuildController::Instance())
        c->refreshMapInfoHandler.RemoveAll(this);
    // DoneRefreshSize normally removes this handler itself; the removal here covers a view that
    // closes before its first layout.
    if (Engine::UIPanel* panel = m_panel.get())
        panel->onAnchorUpdate.Remove(this, &GuildRaidMainView::DoneRefreshSize);
}

void GuildRaidMainView::InitFixedObjects() {
    Engine::SceneObject* self = gameObject();
    U::Word(U::Get<Engine::UILabel>(self, "core/lbTitle"), 14450001);
    UI::UIUtil::SetLanguageTexture(U::Get<Engine::UITexture>(self, "core/texBg"), "texture/chapter_bg1");
    U::Show(self->Find("core/template"), false);
    const Game::GameData& settings = Game::GameData::GetGameData();
    U::Word(U::Get<Engine::UILabel>(self, "core/lbOpenTime"), 14410047,
            U::HourMinute(settings.guildRaidOpenTime), U::HourMinute(settings.guildRaidCloseTime));
}

void GuildRaidMainView::OnStartProc() {
    // A layout without the scroll panel has no layout pass to wait for.
    if (!m_panel)
        DoneRefreshSize();
}

void GuildRaidMainView::DoneRefreshSize() {
    if (_hasUpdatedSize)
        return;
    // Later anchor updates must not rebuild the list, so the flag is set and the handler removed
    // on the first one.
    _hasUpdatedSize = true;
    if (Engine::UIPanel* panel = m_panel.get()) {
        panel->onAnchorUpdate.Remove(this, &GuildRaidMainView::DoneRefreshSize);
        // These shared values come from the laid-out panel, which is why they are not set earlier.
        UI::UIUtil::REAL_SCREEN_WIDTH = panel->width();
        UI::UIUtil::REAL_SCREEN_HEIGHT = panel->height();
    }
    // A map notice may have placed the cards already.
    U::ClearChildren(gameObject()->Find("core/sv/content"));
    RefreshRaidList();
}

void GuildRaidMainView::OnRefreshMapInfo() {
    // RefreshRaidList only adds cards, so without clearing first each notice would double the
    // list.
    U::ClearChildren(gameObject()->Find("core/sv/content"));
    RefreshRaidList();
}

uint32_t GuildRaidMainView::VisibleLimit() {
    GuildRaidProxy* raid = GuildRaidProxy::Instance();
    if (!raid)
        return 0;
    // While a target not yet passed is running, one chapter beyond it is shown: target 10 gives
    // 11. This needs no cap, as the loop in RefreshRaidList ends at the chapter count.
    if (raid->CurrentBattleInfo() && raid->CurrentTargetID() != raid->PassedRaidId())
        return raid->CurrentTargetID() + 1;
    // Otherwise two chapters beyond the passed one are shown, capped at the count: of 20 chapters,
    // 9 passed gives 11 and 19 passed gives 20.
    return std::min(raid->PassedRaidId() + 2, Model::GuildRaidData::GetGuildRaidCount());
}

void GuildRaidMainView::RefreshRaidList() {
    Engine::SceneObject* self = gameObject();
    Engine::SceneObject* content = self->Find("core/sv/content");
    Engine::SceneObject* card = self->Find("core/template");
    GuildRaidProxy* raid = GuildRaidProxy::Instance();
    if (!content || !card || !raid)
        return;
    GuildController* c = GuildController::Instance();
    // Read once before the loop, so all cards of one build get the same value.
    const bool unlock = c && c->ShowNewRaidUnlockEffect();
    const uint32_t limit = VisibleLimit();
    const uint32_t count = Model::GuildRaidData::GetGuildRaidCount();
    Engine::SceneObject* centre = nullptr;
    for (uint32_t k = 1; k <= count; ++k) {
        const size_t i = k - 1;
        if (!raid->TryGetRaidInfo(k))
            continue;
        if (i >= ALWAYS_SHOWN && k > limit)
            continue;
        Engine::SceneObject* copy = Engine::SceneObject::Instantiate(card, content);
        copy->name("raid_" + std::to_string(k));
        // The place follows from the chapter and not from the number of cards made: chapter 1 is
        // at (0, -100), chapter 2 at (150, 100), chapter 3 at (300, -100). A skipped chapter
        // leaves its gap.
        copy->localPosition({static_cast<float>(i) * CARD_STEP, i % 2 == 0 ? -CARD_RISE : CARD_RISE, 0});
        copy->SetActive(true);
        auto* entry = copy->GetComponent<GuildRaidTemplate>();
        if (entry)
            entry->SetInfo(static_cast<int32_t>(i), unlock);
        if (auto* button = copy->GetComponent<Engine::UIButton>()) {
            button->onClick.Clear();
            // A tap hands on the card's chapter.
            Engine::Ref<GuildRaidTemplate> tapped(entry);
            // The handler keeps a Ref and tests it at the tap, and it reads Info only then, so it
            // uses the chapter the card holds at that moment.
            button->onClick.Add(this, [this, tapped] {
                if (GuildRaidTemplate* t = tapped.get())
                    ClickRaid(t->Info());
            });
        }
        // From the sixth chapter on the current target lies off screen: the scroll view centres on it.
        if (k >= 6 && entry && entry->mInfo && entry->mInfo->mIsCurrentGuildBattleTarget)
            centre = copy;
    }
    // The reset comes before the centring, which would otherwise be undone; without a card to
    // centre on, the list stays at the reset position.
    if (auto* sv = U::Get<Engine::UIScrollView>(self, "core/sv"))
        sv->ResetPosition();
    if (!centre)
        return;
    // The list's centring component, taken when there is one; it is switched on for this card and off again
    // when the card has arrived.
    auto* centring = content->GetComponent<Engine::UICenterOnChild>();
    if (!centring)
        centring = content->AddComponent<Engine::UICenterOnChild>();
    // A refresh can arrive while the centring still runs. The handler is added only for a
    // component not yet kept in mChild, so CenterChild is not subscribed twice.
    if (mChild.get() != centring) {
        mChild = centring;
        centring->onFinished.Add(this, &GuildRaidMainView::CenterChild);
    }
    centring->enabled(true);
    centring->CenterOn(centre);
}

void GuildRaidMainView::CenterChild() {
    if (Engine::UICenterOnChild* centring = mChild.get()) {
        centring->onFinished.Remove(this, &GuildRaidMainView::CenterChild);
        centring->enabled(false);
    }
    // Forgetting the component lets the next RefreshRaidList subscribe again; if it stayed here,
    // the test there would skip the handler and the centring would not be switched off.
    mChild = nullptr;
}

void GuildRaidMainView::ClickRaid(const std::shared_ptr<Model::GuildRaidInfo>& info) {
    if (GuildController* guild = GuildController::Instance())
        guild->TryOpenRaidDetailView(info);
}

}  // namespace Zel::Guild::View
