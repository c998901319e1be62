/*
 * Makes one reward card per raid chapter by copying a template, and keeps the cards sorted with
 * the untaken rewards in front. A tap sends the chapter id through the "ClickReceive" message to
 * GuildController; this view redraws nothing until the controller's
 * receivedFirstClearRewardHandler fires. Then the card of that chapter is refreshed and the list
 * sorted again. Cards are found by their "card_" plus id names, so the naming and the lookup have
 * to agree.
 */
#include "social/guild/GuildRaidFirstClearRewardView.h"

#include <algorithm>
#include <vector>

#include "engine/ui/UIButton.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILayoutValue.h"
#include "engine/ui/UIScrollView.h"
#include "social/guild/GuildController.h"
#include "social/guild/GuildCopy.h"
#include "social/guild/GuildRaidClearRewardTemplate.h"
#include "social/guild/GuildRaidProxy.h"
#include "social/guild/GuildRaidViewUtil.h"

namespace Zel::Guild::View {

namespace {
using U = GuildRaidViewUtil;
using Controller::GuildController;
using Model::GuildRaidProxy;
}  // namespace

void GuildRaidFirstClearRewardView::Awake() {
    // The name and the int argument must match what InitFixedObjects puts on each button; an
    // argument of another type is ignored.
    RegisterMessage("ClickReceive", [this](const Engine::MessageArg& arg) {
        if (const int* id = std::get_if<int>(&arg))
            ClickReceive(*id);
    });
    BaseView::Awake();
}

void GuildRaidFirstClearRewardView::RegisterDelegates() {
    if (GuildController* c = GuildController::Instance())
        c->receivedFirstClearRewardHandler.Add(this, &GuildRaidFirstClearRewardView::OnReceived);
}

void GuildRaidFirstClearRewardView::UnregisterDelegates() {
    if (GuildController* c = GuildController::Instance())
        c->receivedFirstClearRewardHandler.RemoveAll(this);
}

void GuildRaidFirstClearRewardView::InitFixedObjects() {
    Engine::SceneObject* self = gameObject();
    Engine::SceneObject* card = self->Find("core/cardTemplate");
    auto* grid = U::Get<Engine::UIGrid>(self, "core/sv/grid");
    const uint32_t count = Model::GuildRaidData::GetGuildRaidCount();
    // Chapter ids start at 1. The condition also tests the template and the grid, so a layout
    // without either gets no cards but still has its labels filled.
    for (uint32_t id = 1; card && grid && id <= count; ++id) {
        Engine::SceneObject* copy = Engine::SceneObject::Instantiate(card, grid->gameObject());
        copy->name("card_" + std::to_string(id));
        copy->SetActive(true);
        if (auto* entry = copy->GetComponent<GuildRaidClearRewardTemplate>())
            entry->SetData(static_cast<int32_t>(id));
        if (auto* button = U::Get<Engine::UIButton>(copy, "btnReceive")) {
            // Clearing first leaves the message added below as the button's one handler.
            button->onClick.Clear();
            Engine::UILayoutValue::AddMessage(button->onClick, this, "ClickReceive", static_cast<int>(id));
        }
    }
    U::Word(U::Get<Engine::UILabel>(self, "core/lbTitle"), 14450021);
    GuildRaidProxy* raid = GuildRaidProxy::Instance();
    // 0 means that no chapter is passed yet, or that there is no proxy; the label is then emptied.
    const uint32_t passed = raid ? raid->PassedRaidId() : 0;
    auto best = passed != 0 && raid ? raid->TryGetRaidInfo(passed) : nullptr;
    if (best)
        U::Word(U::Get<Engine::UILabel>(self, "core/lbBest"), 14450056, best->ChapterName());
    else
        U::Text(U::Get<Engine::UILabel>(self, "core/lbBest"), "");
    U::Word(U::Get<Engine::UILabel>(self, "core/btnConfirm/lbConfirm"), 14450023);
    // The template is hidden only after the copying. It lies outside the grid, so SortCards does
    // not pick it up.
    U::Show(card, false);
    SortCards();
}

bool GuildRaidFirstClearRewardView::CustomSort(const GuildRaidClearRewardTemplate& a,
                                               const GuildRaidClearRewardTemplate& b) {
    // With chapters 1 and 2 taken and 3 and 4 not, the order is 3, 4, 1, 2.
    if (a.ReceivedReward() != b.ReceivedReward())
        return !a.ReceivedReward();
    return a.RaidId() < b.RaidId();
}

void GuildRaidFirstClearRewardView::SortCards() {
    auto* grid = U::Get<Engine::UIGrid>(gameObject(), "core/sv/grid");
    if (!grid)
        return;
    // The cards are collected first, so that the walk over the children is finished before their
    // sibling indices change.
    std::vector<GuildRaidClearRewardTemplate*> cards;
    for (const auto& child : grid->gameObject()->children())
        if (auto* card = child->GetComponent<GuildRaidClearRewardTemplate>())
            cards.push_back(card);
    std::stable_sort(cards.begin(), cards.end(),
                     [](const auto* a, const auto* b) { return CustomSort(*a, *b); });
    for (size_t i = 0; i < cards.size(); ++i) cards[i]->gameObject()->SetSiblingIndex(static_cast<int>(i));
    // Comes after the new sibling indices, so the layout runs on the sorted order.
    grid->Reposition();
    if (auto* sv = U::Get<Engine::UIScrollView>(gameObject(), "core/sv"))
        sv->ResetPosition();
}

void GuildRaidFirstClearRewardView::OnReceived(int32_t chapterId) {
    // The card is refreshed before the sort because CustomSort reads ReceivedReward from the
    // cards. An id without a card skips the refresh, and the list is still sorted.
    Engine::SceneObject* card = gameObject()->Find("core/sv/grid/card_" + std::to_string(chapterId));
    if (auto* entry = card ? card->GetComponent<GuildRaidClearRewardTemplate>() : nullptr)
        entry->RefreshStat();
    SortCards();
}

void GuildRaidFirstClearRewardView::ClickReceive(int32_t chapterId) {
    if (GuildController* guild = GuildController::Instance())
        guild->TryReceiveRaidFistClearReward(static_cast<uint32_t>(chapterId));
}

}  // namespace Zel::Guild::View
