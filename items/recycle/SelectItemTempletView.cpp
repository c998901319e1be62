/*
 * Fills one cell of the selection list and passes taps on it to the list. SetInfo takes an entry,
 * derives the id the list will search by, and sets up the icon, whose own tap action leads to the
 * same ChooseThis as the cell's "ClickCell" message. ChooseThis finds the SelectItemView and calls
 * its SelectHandler, and the list answers through SetSelect. The entry is shared with the list, so
 * the icon is given a copy whenever the displayed count differs from the stored one.
 */
#include "items/recycle/SelectItemTempletView.h"

#include "engine/ui/UIBinder.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "framework/lang/Language.h"
#include "hero/equip/EquipNewData.h"
#include "hero/model/HeroUtil.h"
#include "items/recycle/SelectItemView.h"
#include "ui/UIMgr.h"
#include "ui/component/GameResBigView.h"
#include "ui/component/GameResUtil.h"
#include "ui/util/TransformUtil.h"

namespace Zel::Recycle::View {

using Game::EGameResType;
using GameBase::Language::Language;

// The selection mark and the fate count start hidden, whatever state the template object had when
// it was copied.
void SelectItemTempletView::Awake() {
    Bind();
    if (selectIcon)
        selectIcon->gameObject()->SetActive(false);
    if (fateCount) {
        fateCount->text("");
        fateCount->gameObject()->SetActive(false);
    }
    RegisterMessage("ClickCell", [this](const Engine::MessageArg&) { ChooseThis(); });
}

// Walks up the parents and stops at the first object that carries a SelectItemView, so the cell
// needs no stored pointer to its list. If neither the parents nor the view manager yield a list,
// the tap does nothing.
void SelectItemTempletView::ChooseThis() {
    for (Engine::SceneObject* o = gameObject()->parent(); o; o = o->parent())
        if (auto* list = o->GetComponent<SelectItemView>()) {
            list->SelectHandler(templetID);
            return;
        }
    // A guide's copy of the cell sits above the mask, outside the list: it acts on the open list.
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        if (auto* list = ui->Get<SelectItemView>(SelectItemView::PrefabPath))
            list->SelectHandler(templetID);
}

// Runs its lookups once. Both Awake and SetInfo call it, so SetInfo has its widgets even if it is
// called before Awake.
void SelectItemTempletView::Bind() {
    if (m_bound)
        return;
    m_bound = true;
    Engine::UIBinder parts(gameObject());
    equipIconRoot = gameObject()->Find("equipIconRoot");
    selectIcon = parts.TryGet<Engine::UISprite>("selectIcon");
    fateCount = parts.TryGet<Engine::UILabel>("fateCount");
    equipLimit = parts.TryGet<Engine::UILabel>("equipLimit");
}

// Empties the icon root and builds a new icon, replacing the one held. SetInfo, by contrast, keeps
// an icon that already exists.
void SelectItemTempletView::LoadGameResBigView() {
    if (!equipIconRoot)
        return;
    UI::TransformUtil::ClearChildren(equipIconRoot.get(), true);
    resBigView = UI::GameResUtil::GetGameResBigView(equipIconRoot.get());
}

void SelectItemTempletView::SetInfo(std::shared_ptr<Game::RecycleResData> res) {
    Bind();
    _currRes = std::move(res);
    if (fateCount)
        fateCount->gameObject()->SetActive(false);
    if (!_currRes)
        return;
    // The icon is made on the first call and reused later, so a cell can be given another entry
    // without stacking icons.
    if (!resBigView && equipIconRoot)
        resBigView = UI::GameResUtil::GetBaseResBigView(equipIconRoot.get(), true);
    UI::GameResBigView* icon = resBigView.get();
    if (equipLimit)
        equipLimit->gameObject()->SetActive(false);
    switch (_currRes->eGameResType) {
        case EGameResType::ITEM:
        case EGameResType::Seed:
            if (icon) {
                icon->isShowCount = true;
                icon->isShowName = true;
            }
            // Items, seeds and heroes are identified by subId, equipment below by guid, since two
            // pieces with the same subId can differ in strengthening.
            templetID = _currRes->subId;
            break;
        case EGameResType::HERO:
            if (icon) {
                icon->isShowName = true;
                icon->IsShowDetail = true;
            }
            templetID = _currRes->subId;
            break;
        case EGameResType::EQUIP: {
            if (icon) {
                icon->IsShowDetail = true;
                icon->isShowName = true;
            }
            templetID = _currRes->guid;
            auto row = Hero::Model::EquipNewData::GetEquipNewData(_currRes->subId);
            if (equipLimit) {
                // A limit of 0, like a missing data row, means no limit text is shown.
                const bool limited = row && row->EquipLimit != 0;
                equipLimit->gameObject()->SetActive(limited);
                if (limited)
                    equipLimit->text(Language::GetLanguageById(WordEquipLimit, row->EquipLimit));
            }
            break;
        }
        default:
            break;
    }
    if (icon) {
        // The icon covers the cell: a tap on it chooses the cell.
        icon->onClickAction1 = [self = Engine::Ref<SelectItemTempletView>(this)](UI::GameResBigView*) {
            // The action holds a reference rather than a bare pointer, so a tap that arrives after
            // the cell is gone finds null and is dropped.
            if (SelectItemTempletView* cell = self.get())
                cell->ChooseThis();
        };
        icon->nameYOffset = -64;
        if (icon->nameLabel)
            icon->nameLabel->fontSize(20);
        // Needs recycleType set before SetInfo runs. The number shown is the size of the group: an
        // entry whose sameResCount holds three guids shows 3, while its own count stays unchanged
        // because only the copy is altered.
        if (recycleType == Game::ERecycleType::EquipNew) {
            icon->isShowCount = true;
            Game::GameResData shown = *_currRes;
            shown.count = static_cast<uint32_t>(_currRes->sameResCount.size());
            icon->GameResData(shown);
        } else {
            icon->GameResData(*_currRes);
        }
    }
}

void SelectItemTempletView::SetSelect(bool selected) {
    if (selectIcon)
        selectIcon->gameObject()->SetActive(selected);
}

bool SelectItemTempletView::IsSelected() const {
    // The icon's active flag is the only record of the selection here, so a cell without a
    // selectIcon reports false even after SetSelect(true).
    return selectIcon && selectIcon->gameObject()->activeSelf();
}

void SelectItemTempletView::ShowFateCount(const Hero::Model::HeroInfo* hero) {
    if (!_currRes || _currRes->eGameResType != EGameResType::EQUIP || !fateCount)
        return;
    const uint32_t n = Hero::Model::HeroUtil::GetFateCountByEquip(hero, _currRes->subId);
    // Leaves the label untouched on zero and relies on SetInfo having hidden it before.
    if (n == 0)
        return;
    fateCount->gameObject()->SetActive(true);
    fateCount->text(Language::GetLanguageById(WordFateCount, n));
}

}  // namespace Zel::Recycle::View
