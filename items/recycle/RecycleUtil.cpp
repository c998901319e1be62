/*
 * Decides which heroes may be decomposed or reborn and when the recycle reminder shows, and
 * connects the recycle windows to the game's functions. The hero filters read the formations, the
 * main hero ids and the patrol hook, and return new lists without changing the input. Install and
 * Uninstall form a pair, as do RegisterWindows and RemoveWindows; both window methods walk the
 * same table, so they cover the same entries.
 */
#include "items/recycle/RecycleUtil.h"

#include <algorithm>

#include "game/EGender.h"
#include "game/EItemType.h"
#include "game/EQuality.h"
#include "game/FunctionType.h"
#include "game/GameProxy.h"
#include "hero/equip/EquipData.h"
#include "hero/model/HeroInfo.h"
#include "items/equipbag/EquipBagView.h"
#include "items/model/ItemProxy.h"
#include "items/recycle/ERecycleType.h"
#include "items/recycle/RecruitPreviewEquipNewView.h"
#include "items/recycle/RecycleView.h"
#include "ui/UIMgr.h"
#include "ui/reminder/ReminderFeed.h"
#include "ui/reminder/ReminderNames.h"
#include "ui/util/GameUtil.h"

namespace Zel::Recycle {

using Game::ERecycleType;
using Game::FunctionType;
namespace R = UI::Reminder;

namespace {
// A null list contains nothing, so a formation that could not be fetched excludes no hero.
bool InList(const std::vector<uint32_t>* list, uint32_t id) {
    return list && std::find(list->begin(), list->end(), id) != list->end();
}

struct Window {
    FunctionType type;
    ERecycleType kind;
};
// Each function opens the recycle screen on the part of its kind. Null is the kind of none of the
// four recycle parts, so the plain Recycle function asks for no particular one.
constexpr Window kWindows[] = {{FunctionType::Recycle, ERecycleType::Null},
                               {FunctionType::EquipResolve, ERecycleType::EquipNew},
                               {FunctionType::RecruitmentOrderResolve, ERecycleType::HeroAndRecruitToken},
                               {FunctionType::HeroReborn, ERecycleType::HeroRebirth},
                               {FunctionType::Equip_New_Rebirth, ERecycleType::EquipNewRebirth}};
}  // namespace

// Thread local: it must be installed on the same thread that calls GetTargetHeroInfoList.
thread_local std::function<bool(uint32_t)> RecycleUtil::heroIsPatroling;

bool RecycleUtil::CheckRecycleReminder() {
    const Item::Model::ItemProxy* items = Item::Model::ItemProxy::Instance();
    if (!items)
        return false;
    for (const auto& stack : items->GetItemInfoList()) {
        if (!stack || !stack->data || stack->data->itemType != Game::EItemType::RecruitToken)
            continue;
        // The first match settles the answer; the number of tokens in the stack is not looked at.
        if (stack->data->quality == Game::EQuality::Green || stack->data->quality == Game::EQuality::Blue)
            return true;
    }
    return false;
}

std::vector<RecycleUtil::HeroPtr> RecycleUtil::GetTargetHeroInfoList(const std::vector<HeroPtr>& heroes) {
    const Game::GameProxy* game = Game::GameProxy::Instance();
    const std::vector<uint32_t>* formation = game ? game->GetFormation() : nullptr;
    const std::vector<uint32_t>* support = game ? game->GetSupportFormation() : nullptr;
    std::vector<HeroPtr> out;
    for (const HeroPtr& hero : heroes) {
        if (!hero)
            continue;
        const uint32_t id = hero->TemplateId();
        // Formations hold template ids, so the test is by id and not by hero object. With 101 in
        // the formation and 205 on patrol, a list of 101, 205 and 307 leaves 307, provided it is
        // not a main hero.
        if (InList(formation, id) || InList(support, id) || UI::GameUtil::IsMainHeroId(id) ||
            (heroIsPatroling && heroIsPatroling(id)))
            continue;
        out.push_back(hero);
    }
    return out;
}

std::vector<RecycleUtil::HeroPtr> RecycleUtil::GetRebirthHeroInfoList(const std::vector<HeroPtr>& heroes) {
    // Both main hero ids are excluded, whichever gender the player has.
    const uint32_t male = UI::GameUtil::GetMainHeroId(Game::EGender::Male);
    const uint32_t female = UI::GameUtil::GetMainHeroId(Game::EGender::Female);
    std::vector<HeroPtr> out;
    for (const HeroPtr& hero : heroes) {
        if (!hero)
            continue;
        // One sign of growth is enough: a level 1 hero with strengthen level 1 counts, and a level
        // 1 hero with no strengthening, upgraded equipment or wings does not. Formations and
        // patrols are not checked here, unlike in GetTargetHeroInfoList.
        const bool grown = hero->StrengthenLevel() != 0 || hero->level >= 2 ||
                           IsStrengthenEquip(hero.get()) || hero->WingLv() != 0;
        const uint32_t id = hero->TemplateId();
        if (grown && id != male && id != female)
            out.push_back(hero);
    }
    return out;
}

// One piece whose data lists an upgrade cost in allUpCost is enough. Pieces without data are
// passed over, and a null hero gives false.
bool RecycleUtil::IsStrengthenEquip(const Hero::Model::HeroInfo* hero) {
    if (!hero || hero->equip.empty())
        return false;
    return std::any_of(hero->equip.begin(), hero->equip.end(),
                       [](const auto& piece) { return piece.data && !piece.data->allUpCost.empty(); });
}

void RecycleUtil::Install() {
    // The feed gets 1 or 0, worked out anew at each query. Uninstall withdraws it under the same
    // key.
    UI::ReminderFeed::Get().Provide(R::RecycleUtil::CheckRecycleReminder,
                                    [] { return CheckRecycleReminder() ? 1 : 0; });
}

void RecycleUtil::Uninstall() {
    UI::ReminderFeed::Get().Withdraw(R::RecycleUtil::CheckRecycleReminder);
}

void RecycleUtil::RegisterWindows(Game::GameProxy& game) {
    for (const Window& w : kWindows) {
        // Copied into the closure, so each window keeps its own kind.
        const ERecycleType kind = w.kind;
        game.RegisterFunctionWindow(w.type, [kind](uint64_t) {
            UI::UIMgr* ui = UI::UIMgr::Instance();
            // If the manager is missing or the view does not open, nothing more happens. The view
            // is opened without records, so no slot is filled in advance.
            if (auto* view = ui ? ui->Open<View::RecycleView>(View::RecycleView::PrefabPath) : nullptr)
                view->Open(kind, std::nullopt);
        });
    }
    // The older equipment bag shows recycle results too; its window goes up with the recycle ones.
    Equip::View::EquipBagView::RegisterWindow(game);
    // Kept out of the table because it opens another window and has no recycle kind.
    game.RegisterFunctionWindow(FunctionType::EquipPreview, [](uint64_t) {
        if (UI::UIMgr* ui = UI::UIMgr::Instance())
            ui->Open(View::RecruitPreviewEquipNewView::PrefabPath);
    });
}

// Must undo everything RegisterWindows does: entries in the table are covered by the loop, while a
// window registered outside it needs its own line here.
void RecycleUtil::RemoveWindows(Game::GameProxy& game) {
    for (const Window& w : kWindows) game.RemoveFunctionWindow(w.type);
    game.RemoveFunctionWindow(FunctionType::EquipPreview);
    Equip::View::EquipBagView::RemoveWindow(game);
}

}  // namespace Zel::Recycle
