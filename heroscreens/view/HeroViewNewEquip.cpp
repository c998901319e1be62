/*
 * Keeps a row of equipment slots in step with the game's models and turns slot taps into actions.
 * Awake finds the slots and subscribes to the equipment, hero and resource handlers, which lead to
 * Redraw; that fetches the model's current hero object and refills the slots through
 * CurrentHeroInfo. A tap goes from ClickSlot to ClickEquipSoltHandler, which picks a tip, a
 * selection list or the detail view by slot state, and the list answers through SelectEquip.
 * OtherHeroInfo sets m_otherHero, which holds redraws back until CurrentHeroInfo is called again.
 */
#include "heroscreens/view/HeroViewNewEquip.h"

#include <string>
#include <variant>

#include "engine/SafeSort.h"
#include "engine/SceneObject.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "game/FunctionData.h"
#include "game/FunctionType.h"
#include "game/GameData.h"
#include "game/GameProxy.h"
#include "game/GameResData.h"
#include "game/ResTipsType.h"
#include "hero/equip/EquipNewInfo.h"
#include "hero/equip/EquipNewProxy.h"
#include "hero/equip/EquipNewUtil.h"
#include "hero/model/HeroGrowthRules.h"
#include "hero/model/HeroInfo.h"
#include "hero/model/HeroProxy.h"
#include "heroscreens/equipview/EquipNewTemplateView.h"
#include "heroscreens/equipview/EquipNewView.h"
#include "ui/Alert.h"
#include "ui/UIMgr.h"
#include "ui/util/UIUtil.h"

namespace Zel::Hero::View {

using GameBase::Language::Language;
using Model::EquipNewProxy;
using Model::EquipNewUtil;

namespace {
// Null when there is no equipment proxy, so callers test the list before reading it.
const std::vector<Model::EquipNewProxy::Piece>* WornList(uint64_t heroGuid) {
    const EquipNewProxy* equips = EquipNewProxy::instance;
    return equips ? equips->GetEquipNewByHeroID(heroGuid) : nullptr;
}
}  // namespace

void HeroViewNewEquip::Awake() {
    Bind();
    RegisterMessage("ClickSlot", [this](const Engine::MessageArg& arg) {
        // get_if yields null when the message carries no int; slot 0 is tapped then.
        const int* index = std::get_if<int>(&arg);
        ClickSlot(index ? *index : 0);
    });
    // Each handler added here has its Remove in OnDestroy. Keep the two lists equal, or a handler
    // could still be called for a destroyed panel.
    if (EquipNewProxy* e = EquipNewProxy::instance) {
        e->setEquipFitOutHandler.Add(this, &HeroViewNewEquip::FitOutHandler);
        e->setUnEquipHandler.Add(this, &HeroViewNewEquip::UnEquipHandler);
        e->setEquipStrengLevelHandler.Add(this, &HeroViewNewEquip::StrengLevelHandler);
        e->setRefineLevelHandler.Add(this, &HeroViewNewEquip::RefineLevelHandler);
        e->setEquipEvolvedHandler.Add(this, &HeroViewNewEquip::EvolvedHandler);
        e->addEquipListHandle.Add(this, &HeroViewNewEquip::AddEquipListHandler);
        e->setTreasureStrengExpHandler.Add(this, &HeroViewNewEquip::TreasureExpHandler);
        e->setOneKeyChangeEquipNewHandler.Add(this, &HeroViewNewEquip::OneKeyHandler);
    }
    if (Model::HeroProxy* h = Model::HeroProxy::instance)
        h->setLevelHandler.Add(this, &HeroViewNewEquip::LevelHandler);
    if (Game::GameProxy* game = Game::GameProxy::Instance())
        game->setBaseResHandler.Add(this, &HeroViewNewEquip::BaseResHandler);
    m_hooked = true;
}

void HeroViewNewEquip::OnDestroy() {
    // Without a completed Awake there is nothing to unsubscribe.
    if (!m_hooked)
        return;
    if (EquipNewProxy* e = EquipNewProxy::instance) {
        e->setEquipFitOutHandler.Remove(this, &HeroViewNewEquip::FitOutHandler);
        e->setUnEquipHandler.Remove(this, &HeroViewNewEquip::UnEquipHandler);
        e->setEquipStrengLevelHandler.Remove(this, &HeroViewNewEquip::StrengLevelHandler);
        e->setRefineLevelHandler.Remove(this, &HeroViewNewEquip::RefineLevelHandler);
        e->setEquipEvolvedHandler.Remove(this, &HeroViewNewEquip::EvolvedHandler);
        e->addEquipListHandle.Remove(this, &HeroViewNewEquip::AddEquipListHandler);
        e->setTreasureStrengExpHandler.Remove(this, &HeroViewNewEquip::TreasureExpHandler);
        e->setOneKeyChangeEquipNewHandler.Remove(this, &HeroViewNewEquip::OneKeyHandler);
    }
    if (Model::HeroProxy* h = Model::HeroProxy::instance)
        h->setLevelHandler.Remove(this, &HeroViewNewEquip::LevelHandler);
    if (Game::GameProxy* game = Game::GameProxy::Instance())
        game->setBaseResHandler.Remove(this, &HeroViewNewEquip::BaseResHandler);
    m_hooked = false;
}

void HeroViewNewEquip::Bind() {
    if (m_bound)
        return;
    m_bound = true;
    // Slots are numbered from 0 without gaps: the first missing child, or one without the slot
    // widget, ends the search, so with "slot2" missing "slot3" is not found.
    for (int i = 0;; ++i) {
        Engine::SceneObject* o = gameObject()->Find("slot" + std::to_string(i));
        Slot* slot = o ? o->GetComponent<Slot>() : nullptr;
        if (!slot)
            break;
        heroEquipList.emplace_back(slot);
    }
}

void HeroViewNewEquip::CurrentHeroInfo(std::shared_ptr<Model::HeroInfo> hero) {
    Bind();
    m_otherHero = false;
    // Compared by guid, not by pointer: Redraw may pass a new object for the same hero, and that
    // must not count as a change of hero.
    if (hero && (!_currentHeroInfo || hero->guid != _currentHeroInfo->guid))
        hero->ReSetMasterLevel();
    _currentHeroInfo = std::move(hero);
    // Slots are reset first because the loop further down touches just those with a worn piece; a
    // slot whose piece was taken off would otherwise be left as it was.
    for (const auto& slot : heroEquipList)
        if (slot)
            slot->Init();
    if (!_currentHeroInfo) {
        for (const auto& slot : heroEquipList)
            if (slot)
                slot->ClearMark();
        return;
    }
    const std::vector<Piece>* worn = WornList(_currentHeroInfo->guid);
    if (!worn)
        return;
    // Copying the list lets the loop run over the panel's own pointers, whatever happens to the
    // proxy's list while slots are being filled.
    currEquip = *worn;
    for (const Piece& piece : currEquip) {
        if (!piece)
            continue;
        // There is no break on a match, so a part carried by two slots is shown in both.
        for (const auto& slot : heroEquipList)
            if (slot && slot->equipType == piece->Part())
                slot->SetInfo(piece);
    }
}

void HeroViewNewEquip::OtherHeroInfo(const std::shared_ptr<Model::HeroInfo>& hero) {
    Bind();
    // A null hero changes nothing, not even m_otherHero. For a real one the pieces come from the
    // hero object itself, not from the equipment proxy.
    if (!hero)
        return;
    m_otherHero = true;
    for (const auto& slot : heroEquipList)
        if (slot)
            slot->Init();
    for (const Piece& piece : hero->EquipNewList()) {
        if (!piece)
            continue;
        for (const auto& slot : heroEquipList)
            if (slot && slot->equipType == piece->Part())
                slot->SetInfo(piece);
    }
}

void HeroViewNewEquip::Redraw() {
    // Another player's pieces are not in the player's own models: their changes are not this panel's.
    if (m_otherHero)
        return;
    // The model's hero object, which a reply may have replaced.
    if (_currentHeroInfo)
        if (const Model::HeroProxy* heroes = Model::HeroProxy::instance)
            if (auto owned = heroes->GetHero(_currentHeroInfo->guid))
                _currentHeroInfo = owned;
    // CurrentHeroInfo clears m_otherHero, so without the early return above a model event would
    // replace the other player's pieces with the own hero's. With no hero set this still resets
    // the slots and clears their marks.
    CurrentHeroInfo(_currentHeroInfo);
}

bool HeroViewNewEquip::Matches(uint64_t heroGuid) const {
    return _currentHeroInfo && _currentHeroInfo->guid == heroGuid;
}

bool HeroViewNewEquip::MatchesOrNone(uint64_t heroGuid) const {
    // Having no hero counts as a match here, unlike in Matches, so these events also refresh an
    // empty panel.
    return !_currentHeroInfo || _currentHeroInfo->guid == heroGuid;
}

void HeroViewNewEquip::FitOutHandler(uint64_t heroGuid, Piece) {
    if (MatchesOrNone(heroGuid))
        Redraw();
}

void HeroViewNewEquip::UnEquipHandler(uint64_t heroGuid, Piece) {
    if (!Matches(heroGuid))
        return;
    // Matches has ruled out a null hero. The suit info is set on the object held now, before
    // Redraw may exchange it for the model's.
    _currentHeroInfo->SetSuitInfo();
    Redraw();
}

void HeroViewNewEquip::RefineLevelHandler(uint64_t, uint32_t oldLevel, uint32_t newLevel, uint32_t) {
    // The guid is not looked at, so a level gain on any piece redraws, while an equal or lower
    // level does not.
    if (newLevel > oldLevel)
        Redraw();
}

void HeroViewNewEquip::AddEquipListHandler(std::vector<Piece>) {
    Redraw();
}

void HeroViewNewEquip::LevelHandler(uint64_t heroGuid, uint32_t, uint32_t,
                                    std::shared_ptr<const Model::HeroInfo>) {
    if (Matches(heroGuid))
        Redraw();
}

void HeroViewNewEquip::BaseResHandler(Game::EBaseResType type, uint32_t, uint32_t) {
    // Changes of other resource types are ignored, which spares a full refill of the slots.
    if (type == Game::EBaseResType::Gold || type == Game::EBaseResType::Crystal)
        Redraw();
}

void HeroViewNewEquip::TreasureExpHandler(uint64_t, uint32_t, uint32_t, uint32_t exp) {
    // Redraw has the same test, but it would not hold back the message below.
    if (m_otherHero)
        return;
    Redraw();
    UI::Alert::FlyWordsProperty(Language::GetLanguageById(WordTreasureExp, exp));
}

void HeroViewNewEquip::OneKeyHandler(uint32_t heroId, std::vector<uint64_t>) {
    if (MatchesOrNone(heroId))
        Redraw();
}

bool HeroViewNewEquip::TreasureGateHolds(uint32_t part) const {
    // The range test comes first because shifting a 32-bit value by 32 or more is undefined. Part
    // 6 gives 0x1860 >> 6 = 0x61, whose low bit is 1, so it is a treasure part; part 7 gives 0x30,
    // low bit 0, so it is not.
    if (part >= 32 || ((TreasureParts >> part) & 1u) == 0)
        return false;
    // A missing game proxy counts as not open, and the row then decides.
    Game::GameProxy* game = Game::GameProxy::Instance();
    if (game && game->FunctionIsOpen(Game::FunctionType::Treasure, false))
        return false;
    auto row = Game::FunctionData::GetFunctionData(Game::FunctionType::Treasure);
    // A closed function whose row is missing or not shown does not hold the gate; the tap goes on
    // as for an ordinary part.
    return row && row->isShow;
}

void HeroViewNewEquip::FlyTreasureGate() const {
    auto row = Game::FunctionData::GetFunctionData(Game::FunctionType::Treasure);
    UI::Alert::FlyWordErr(Language::GetLanguageById(WordTreasureLevel, row ? row->playerLevel : 0));
}

void HeroViewNewEquip::ClickSlot(int32_t index) {
    // The index comes from a message, so it is checked at both ends, and a slot whose widget is
    // gone is ignored too.
    if (index < 0 || static_cast<size_t>(index) >= heroEquipList.size() || !heroEquipList[index])
        return;
    const Slot& slot = *heroEquipList[index];
    ClickEquipSoltHandler(static_cast<int32_t>(slot.equipType), static_cast<int32_t>(slot.soltState),
                          slot.info);
}

void HeroViewNewEquip::ClickEquipSoltHandler(int32_t type, int32_t soltState, Piece info) {
    // Negative types are refused before the cast, which would turn -1 into 4294967295.
    if (!_currentHeroInfo || type < 0)
        return;
    const uint32_t part = static_cast<uint32_t>(type);
    switch (static_cast<SlotState>(soltState)) {
        case SlotState::Null: {
            const auto& defaults = Game::GameData::GetGameData().defaultEquipNewIdArr;
            // Parts count from 1 and the array from 0, so part 3 reads defaults[2]. Part 0 or a
            // part past the end gives id 0, and the tap does nothing; this is settled before the
            // gate, so no gate message appears either.
            const uint32_t id = part >= 1 && part <= defaults.size() ? defaults[part - 1] : 0;
            if (id == 0)
                return;
            if (TreasureGateHolds(part)) {
                FlyTreasureGate();
                return;
            }
            UI::UIUtil::ShowResTips(Game::GameResData(Game::EGameResType::EQUIP, id, 0),
                                    Game::ResTipsType::Lack);
            return;
        }
        case SlotState::HaveBag: {
            if (TreasureGateHolds(part)) {
                FlyTreasureGate();
                return;
            }
            auto candidates = EquipNewUtil::GetAllEquip(part);
            // Fate counts are set against the current hero on each tap, before the pieces are
            // sorted and handed to the list.
            for (const auto& c : candidates) c->SetFateCount(_currentHeroInfo.get());
            Engine::SafeSort(candidates, [](const EquipNewUtil::Piece& a, const EquipNewUtil::Piece& b) {
                // The three-way result is reduced to a strict "less", so equal pieces compare
                // false both ways, as a sort requires.
                return EquipNewUtil::CompareEquipNewFata(*a, *b) < 0;
            });
            using EquipNew::View::EquipNewView;
            if (!EquipNewView::openSelectList) {
                GameBase::MDebug::LogWarning("HeroViewNewEquip: no selection list to choose a piece from");
                return;
            }
            EquipNewView::openSelectList(
                EquipNewUtil::GetRecycleResData(candidates),
                [ref = Engine::Ref<HeroViewNewEquip>(this)](const EquipNewView::Selection& chosen) {
                    // The list may answer after this panel is destroyed. The captured Ref then
                    // gives null and the choice is dropped, where a raw this would dangle.
                    if (HeroViewNewEquip* panel = ref.get())
                        panel->SelectEquip(chosen);
                },
                _currentHeroInfo);
            return;
        }
        case SlotState::HaveBagPerfect:
        case SlotState::Have: {
            using EquipNew::View::EquipNewView;
            UI::UIMgr* ui = UI::UIMgr::Instance();
            // Needs both the UI manager and a piece; the view may also fail to open, hence the
            // test of the result.
            if (auto* detail = ui && info ? ui->Open<EquipNewView>(EquipNewView::PATH) : nullptr)
                detail->OpenUI(_currentHeroInfo, info);
            return;
        }
        default:
            return;
    }
}

void HeroViewNewEquip::SelectEquip(const std::vector<Game::RecycleResData>& chosen) {
    const EquipNewProxy* equips = EquipNewProxy::instance;
    if (!_currentHeroInfo || !equips)
        return;
    // The worn guids are gathered once, before the first piece goes on, so the choice is judged
    // against what the hero wore when the list answered.
    std::vector<uint64_t> picked, worn;
    for (const Game::RecycleResData& entry : chosen) picked.push_back(entry.guid);
    if (const std::vector<Piece>* list = WornList(_currentHeroInfo->guid))
        for (const Piece& p : *list)
            if (p)
                worn.push_back(p->guid);
    // A piece the hero already wears ends the selection: the records after it are not handled.
    for (uint64_t guid : Model::HeroGrowthRules::PiecesToWear(picked, worn)) {
        // The piece is looked up by guid again because the list hands back records, not pieces.
        // One that is no longer owned is logged and passed over, and the rest still go on.
        Piece piece = equips->GetEquipInfo(guid);
        if (!piece) {
            GameBase::MDebug::Log("HeroViewNewEquip: chosen piece " + std::to_string(guid) + " is not owned");
            continue;
        }
        EquipNew::View::EquipNewView::WearOne(*_currentHeroInfo, *piece);
    }
}

}  // namespace Zel::Hero::View
