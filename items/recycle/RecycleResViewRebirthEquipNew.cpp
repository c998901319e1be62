/*
 * Runs the rebirth part for a single equipment piece: it shows the price and the levels of the
 * chosen piece, and lets the resolve click through only when enough diamond items are owned.
 * UpdateSelectRes takes the record from slot 0 and looks the piece up in EquipNewProxy.
 * ClickResolveHandler checks the price before the base handler runs, and RecycleGetItem plays the
 * effect and hands the result to StartSetState.
 */
#include "items/recycle/RecycleResViewRebirthEquipNew.h"

#include <string>

#include "engine/ui/UIBinder.h"
#include "engine/ui/UILabel.h"
#include "framework/lang/Language.h"
#include "game/GameData.h"
#include "game/ResTipsType.h"
#include "hero/equip/EquipNewInfo.h"
#include "hero/equip/EquipNewProxy.h"
#include "items/model/ItemData.h"
#include "items/model/ItemProxy.h"
#include "items/tips/ResSystemTips.h"

namespace Zel::Recycle::View {

using GameBase::Language::Language;

void RecycleResViewRebirthEquipNew::Awake() {
    RecycleResBase::Awake();
    Engine::UIBinder parts(gameObject());
    resolveLabel = parts.TryGet<Engine::UILabel>("btnResolve/Label");
    needResCount = parts.TryGet<Engine::UILabel>("cost/needResCount");
    equipNewBaseInfo = parts.TryGet<Engine::UILabel>("infoBg/equipNewBaseInfo");
    helpDesc = parts.TryGet<Engine::UILabel>("helpDesc");
    effect1 = gameObject()->Find("effect1");
    effect2 = gameObject()->Find("effect2");
    infoBg = gameObject()->Find("infoBg");
    RegisterListener();
    // The screen may have initialised the part before it first became active, without its widgets.
    Init();
}

void RecycleResViewRebirthEquipNew::Start() {
    // Init has blanked the info line, so the current record is applied again here to fill it.
    if (const auto* proxy = Model::RecycleProxy::Instance())
        if (const SlotMap* map = proxy->GetResDic(recycleType))
            UpdateSelectRes(recycleType, *map);
}

void RecycleResViewRebirthEquipNew::OnEnable() {
    if (effect1)
        effect1->SetActive(true);
}

void RecycleResViewRebirthEquipNew::OnDisable() {
    if (effect1)
        effect1->SetActive(false);
    // Switched off as well, so an effect cut short by hiding the part is not still on when the
    // part is shown again.
    if (effect2)
        effect2->SetActive(false);
}

void RecycleResViewRebirthEquipNew::Init() {
    RecycleResBase::Init();
    InitUIWords();
}

void RecycleResViewRebirthEquipNew::InitUIWords() {
    if (equipNewBaseInfo)
        equipNewBaseInfo->text("");
    if (resolveLabel)
        resolveLabel->text(Language::GetLanguageById(10710014));
    // The price comes from the same field that ClickResolveHandler checks, so the label and the
    // check share one source.
    if (needResCount)
        needResCount->text(std::to_string(Game::GameData::GetGameData().rebirthEquipDiamonds));
    if (helpDesc)
        helpDesc->text(Language::GetLanguageById(10710063));
}

void RecycleResViewRebirthEquipNew::UpdateSelectRes(Game::ERecycleType type, const SlotMap& map) {
    // The base runs before the type test, so it gets updates of other kinds too; just the info
    // panel below is limited to this part's kind.
    RecycleResBase::UpdateSelectRes(type, map);
    if (type != recycleType)
        return;
    auto slot = map.find(0);
    // A missing key 0 and a null record both end up as null, which means that nothing is chosen.
    const Record record = slot != map.end() ? slot->second : nullptr;
    if (!record) {
        if (equipNewBaseInfo)
            equipNewBaseInfo->text("");
        if (infoBg)
            infoBg->SetActive(false);
        return;
    }
    if (infoBg)
        infoBg->SetActive(true);
    const auto* equips = Hero::Model::EquipNewProxy::instance;
    // If the proxy or the piece is missing, the panel stays open with an empty text.
    auto piece = equips ? equips->GetEquipInfo(record->guid) : nullptr;
    if (equipNewBaseInfo)
        equipNewBaseInfo->text(
            piece ? Language::GetLanguageById(10710065, piece->EquipStrengthenLevel(), piece->EquipRefine())
                  : std::string());
}

void RecycleResViewRebirthEquipNew::RecycleGetItem(Game::ERecycleType type,
                                                   const std::vector<Game::GameResData>& list) {
    if (type != recycleType)
        return;
    if (effect2) {
        // Off first, so that an effect still on from the last rebirth starts again.
        effect2->SetActive(false);
        effect2->SetActive(true);
    }
    StartSetState(list);
}

void RecycleResViewRebirthEquipNew::ClickResolveHandler() {
    const uint32_t cost = Game::GameData::GetGameData().rebirthEquipDiamonds;
    const auto* items = Item::Model::ItemProxy::Instance();
    // A missing proxy counts as 0 owned. With a cost of 50, owning 50 goes on to the base handler
    // and owning 49 opens the lack tip; nothing is spent at this point.
    const uint32_t owned = items ? items->GetItemCount(Item::Model::ItemData::JINZUAN_ID) : 0;
    if (owned >= cost) {
        RecycleResBase::ClickResolveHandler();
        return;
    }
    ResSystemTips::ResSystemTips::ShowResTips(Game::EGameResType::ITEM, Item::Model::ItemData::JINZUAN_ID,
                                              Game::ResTipsType::Lack, std::nullopt);
}

}  // namespace Zel::Recycle::View
