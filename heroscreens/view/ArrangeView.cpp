/*
 * Shows the player's formation: hero figures on seats, support icons, power values and the number
 * of active fates. Init binds the parts, lets InfoRefresh write icons and texts, and only then
 * builds the figures, because their name labels read the fate map that ResetActivateFateCount
 * fills. InfoRefresh alone leaves the figures as they are. Formations come from GameProxy as lists
 * of hero ids, with 0 for no hero, and HeroProxy turns the ids into heroes.
 */
#include "heroscreens/view/ArrangeView.h"

#include <string>

#include "battle/SoldierHeadView.h"
#include "battle/soldier/SoldierInstance.h"
#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "framework/lang/Language.h"
#include "game/EBaseResType.h"
#include "game/FunctionData.h"
#include "game/GameProxy.h"
#include "game/PlayerInfo.h"
#include "hero/model/HeroInfo.h"
#include "hero/model/HeroProxy.h"
#include "hero/model/HeroUtil.h"
#include "hero/stats/BattleUtil.h"
#include "heroscreens/map/ArrangeHeroItemView.h"
#include "heroscreens/view/HeroArrangeAvatarView.h"
#include "heroscreens/view/HeroFigure.h"
#include "ui/util/TransformUtil.h"
#include "ui/util/UIUtil.h"

namespace Zel::Hero::View {

using GameBase::Language::Language;

namespace {
using Hero = std::shared_ptr<Model::HeroInfo>;

// Copies the list and turns null into an empty one, so callers need only check the size.
std::vector<uint32_t> Ids(const std::vector<uint32_t>* list) {
    return list ? *list : std::vector<uint32_t>{};
}

// Leaves out zero ids and ids without a hero, so positions are lost: {0, 7, 9} with only 7 owned
// gives one hero. It suits totals; code that fills seats or icons indexes the id list itself.
std::vector<Hero> Owned(const std::vector<uint32_t>& ids) {
    std::vector<Hero> out;
    if (const Model::HeroProxy* heroes = Model::HeroProxy::instance)
        for (uint32_t id : ids)
            if (id != 0)
                if (auto hero = heroes->GetHero(id))
                    out.push_back(std::move(hero));
    return out;
}

void SetText(Engine::UILabel* label, const std::string& text) {
    if (label)
        label->text(text);
}
}  // namespace

void ArrangeView::Bind() {
    // Awake and Init both come here, and a second pass would append the seats and avatars to their
    // lists again.
    if (m_bound)
        return;
    m_bound = true;
    Engine::SceneObject* o = gameObject();
    Engine::UIBinder b(o);
    power1 = b.TryGet<Engine::UILabel>("power1");
    power2 = b.TryGet<Engine::UILabel>("power2");
    m_lbActiveFateCount = b.TryGet<Engine::UILabel>("m_lbActiveFateCount");
    m_lbSupportAddition = b.TryGet<Engine::UILabel>("m_lbSupportAddition");
    fateDetails = b.TryGet<Engine::UILabel>("fateDetails");
    for (int i = 0; i < SeatCount; ++i) {
        auto* seat = b.TryGet<Map::View::ArrangeHeroItemView>("seats/seat" + std::to_string(i));
        // Stops at the first gap so that list index and seat number stay equal: without seat3 the
        // list holds seats 0 to 2, even if seat4 exists.
        if (!seat)
            break;
        heroItemViewList.emplace_back(seat);
    }
    // There is no fixed number of avatars; the first missing one ends the loop.
    for (int i = 0;; ++i) {
        auto* icon = b.TryGet<HeroArrangeAvatarView>("support/avatar" + std::to_string(i));
        if (!icon)
            break;
        arrangeAvatarList.emplace_back(icon);
    }
}

void ArrangeView::Init() {
    Bind();
    isInit = true;
    SetHeroSlot();
    InfoRefresh();
    ResetHeroModel();
    SetText(fateDetails.get(), Language::GetLanguageById(WordFateDetails));
}

void ArrangeView::InfoRefresh() {
    SetFormation();
    SetPower();
    ResetSlotLimitTips();
    ResetActivateFateCount();
    ResetSupportFateAddition();
}

void ArrangeView::SetHeroSlot() {
    for (size_t i = 0; i < arrangeAvatarList.size(); ++i)
        if (arrangeAvatarList[i])
            arrangeAvatarList[i]->Init(static_cast<int32_t>(i));
}

void ArrangeView::SetFormation() {
    const Game::GameProxy* game = Game::GameProxy::Instance();
    const std::vector<uint32_t> support = Ids(game ? game->GetSupportFormation() : nullptr);
    const Model::HeroProxy* heroes = Model::HeroProxy::instance;
    for (size_t i = 0; i < arrangeAvatarList.size(); ++i) {
        HeroArrangeAvatarView* icon = arrangeAvatarList[i].get();
        if (!icon)
            continue;
        // When the support list is shorter than the row of icons, the remaining icons are handed a
        // null hero, so none is passed over with a former one.
        const uint32_t id = i < support.size() ? support[i] : 0;
        icon->HeroInfo(id != 0 && heroes ? heroes->GetHero(id) : nullptr);
    }
}

void ArrangeView::SetPower() {
    const Game::GameProxy* game = Game::GameProxy::Instance();
    // Support power is computed here from the owned support heroes, while the player's power is
    // read ready-made below. The unformatted sum is kept in _currentSupportPower.
    const uint64_t support =
        Battle::BattleUtil::SupportTeamPower(Owned(Ids(game ? game->GetSupportFormation() : nullptr)));
    SetText(power2.get(), Language::GetLanguageById(WordSupportPower, UI::UIUtil::ParseResCount(support)));
    const Game::PlayerInfo* player = game ? game->playerInfo() : nullptr;
    SetText(power1.get(), Language::GetLanguageById(
                              WordPlayerPower, UI::UIUtil::ParseResCount(player ? player->PlayerEffect : 0)));
    _currentSupportPower = support;
}

bool ArrangeView::IsSeatOpen(size_t seat, uint32_t level) {
    if (seat >= static_cast<size_t>(SeatCount))
        return false;
    // Seats map to functions through the array, not by arithmetic: seat 4 uses function 19, seat 5
    // uses 74. With a required level of 30, level 29 leaves the seat shut and level 30 opens it.
    auto row = Game::FunctionData::GetFunctionData(SeatFunctions[seat]);
    return row && level >= row->playerLevel;
}

int32_t ArrangeView::OpenSeatCount(uint32_t level) {
    int32_t open = 0;
    for (size_t i = 0; i < static_cast<size_t>(SeatCount); ++i)
        if (IsSeatOpen(i, level))
            ++open;
    return open;
}

void ArrangeView::ResetSlotLimitTips() {
    const Game::GameProxy* game = Game::GameProxy::Instance();
    const uint32_t level = game ? game->GetBaseRes(Game::EBaseResType::Level) : 0;
    for (size_t i = 0; i < heroItemViewList.size() && i < static_cast<size_t>(SeatCount); ++i) {
        Map::View::ArrangeHeroItemView* seat = heroItemViewList[i].get();
        if (!seat)
            continue;
        auto row = Game::FunctionData::GetFunctionData(SeatFunctions[i]);
        // A seat without a row shows level 0 here, yet IsSeatOpen keeps it shut.
        SetText(seat->tipLabel.get(), Language::GetLanguageById(WordSeatLevel, row ? row->playerLevel : 0));
        seat->IsOpen(IsSeatOpen(i, level));
    }
}

void ArrangeView::ResetActivateFateCount() {
    const Game::GameProxy* game = Game::GameProxy::Instance();
    std::vector<Hero> team = Owned(Ids(game ? game->GetFormation() : nullptr));
    const std::vector<Hero> support = Owned(Ids(game ? game->GetSupportFormation() : nullptr));
    Model::HeroFateDetail detail;
    Model::HeroUtil::CalHeroFateDetail(team, support, detail);
    // Replaces the map as a whole, so heroes that left the formation keep no old entry.
    // CreateModel looks it up by template id, not by hero id.
    fateCountDic = detail.activeFatesByHero;
    SetText(m_lbActiveFateCount.get(), Language::GetLanguageById(WordFateCount, detail.activeFates.size()));
}

void ArrangeView::ResetSupportFateAddition() {
    SetText(m_lbSupportAddition.get(), "");
}

void ArrangeView::ResetHeroModel() {
    const Game::GameProxy* game = Game::GameProxy::Instance();
    const std::vector<uint32_t> sortie = Ids(game ? game->GetFormation() : nullptr);
    if (sortie.empty())
        return;
    const Model::HeroProxy* heroes = Model::HeroProxy::instance;
    for (size_t i = 0; i < heroItemViewList.size(); ++i) {
        Map::View::ArrangeHeroItemView* seat = heroItemViewList[i].get();
        if (!seat)
            continue;
        // Old figures go first, also on seats that end up empty; otherwise a repeated call would
        // stack figures.
        if (seat->modelRoot)
            UI::TransformUtil::ClearChildren(seat->modelRoot.get(), true);
        const uint32_t id = i < sortie.size() ? sortie[i] : 0;
        Hero hero = id != 0 && heroes ? heroes->GetHero(id) : nullptr;
        if (hero) {
            CreateModel(seat->modelRoot.get(), hero);
            seat->SetHaloColor(hero->StarLevel());
        } else {
            seat->SetHaloDefaultColor();
        }
    }
}

void ArrangeView::CreateModel(Engine::SceneObject* root, const Hero& hero) {
    if (!root || !hero)
        return;
    HeroFigure::Options options;
    options.particleFactor = ParticleFactor;
    // The figure draws just above the panel the summary sits in.
    const Engine::UIPanel* panel = root->GetComponentInParent<Engine::UIPanel>();
    Battle::Soldier::SoldierInstance* si = HeroFigure::CreateModel(root, panel, hero, options);
    Battle::View::SoldierHeadView* head = si ? si->SoldierHeadView() : nullptr;
    // The figure is already built at this point; without a head view only the label work is
    // skipped.
    if (!head)
        return;
    head->ShowNameLabel(true);
    if (Engine::UILabel* name = head->nameLabel.get()) {
        name->depth(NameDepth);
        // Only the height changes: a label at y 140 moves to 165.
        const Engine::Vector3 at = name->gameObject()->localPosition();
        name->gameObject()->localPosition({at.x, at.y + NameRaise, at.z});
        // Using find instead of [] avoids adding entries for heroes without active fates, which
        // count as 0.
        auto entry = fateCountDic.find(hero->TemplateId());
        const size_t count = entry == fateCountDic.end() ? 0 : entry->second.size();
        // The old text is read before the assignment, so the existing name ends up on the line
        // below the fate count.
        name->text(Language::GetLanguageById(WordFigureFates, count) + "\n" + name->text());
    }
}

}  // namespace Zel::Hero::View
