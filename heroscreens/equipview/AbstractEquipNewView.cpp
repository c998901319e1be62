/*
 * Fills the parts that equipment growth panels have in common: description, background, two icons,
 * attribute labels and the cost section. The scene parts are looked up by name and kept in
 * references, and each use tolerates a missing one. A cost list is split by position: its first
 * entry is a base resource shown in the title, icon and count, and the later entries go to grid
 * cells. The cost check relies on what was shown before, because it asks the visible cells whether
 * they are covered. The cost and gain helpers are static and work only on what they are given.
 */
#include "heroscreens/equipview/AbstractEquipNewView.h"

#include "engine/SceneObject.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "framework/lang/Language.h"
#include "game/EBaseResType.h"
#include "game/GameProxy.h"
#include "game/PropertyData.h"
#include "game/RecycleResData.h"
#include "hero/equip/EquipNewInfo.h"
#include "hero/equip/EquipNewUtil.h"
#include "hero/model/HeroInfo.h"
#include "heroscreens/equipview/NeedResView.h"
#include "ui/Alert.h"
#include "ui/UIMgr.h"
#include "ui/component/GameResBigView.h"
#include "ui/component/GameResUtil.h"
#include "ui/util/GameUtil.h"
#include "ui/util/TransformUtil.h"
#include "ui/util/UIUtil.h"

namespace Zel::EquipNew::View {

using GameBase::Language::Language;

// Looks up only the references that are still empty, so it can be called repeatedly and keeps a
// part that is already set. A name that isn't found leaves its reference empty, and the next call
// tries again.
void AbstractEquipNewView::BindBase() {
    Engine::SceneObject* self = gameObject();
    auto find = [self](const char* name) { return self->FindDeep(name); };
    if (!equipNewDesc)
        if (Engine::SceneObject* o = find("equipNewDesc"))
            equipNewDesc = o->GetComponent<Engine::UILabel>();
    if (!bgTexture)
        if (Engine::SceneObject* o = find("bgTexture"))
            bgTexture = o->GetComponent<Engine::UITexture>();
    if (!equipIconRoot)
        equipIconRoot = find("equipIconRoot");
    if (!nextEquipIconRoot)
        nextEquipIconRoot = find("nextEquipIconRoot");
}

void AbstractEquipNewView::OpenUI(Piece piece, HeroPtr) {
    // Repeats the lookup so that the parts are there even if Awake hasn't run yet.
    BindBase();
    // Without a piece or its data the label is emptied, so that the description of an earlier
    // piece doesn't stay on screen.
    if (Engine::UILabel* desc = equipNewDesc.get())
        desc->text(piece && piece->data ? Language::GetLanguageById(piece->data->equipDes) : std::string());
    if (Engine::UITexture* bg = bgTexture.get())
        UI::UIUtil::SetLanguageTexture(bg, BG_TEXTURE);
}

void AbstractEquipNewView::LoadGameResBigView(int32_t awakeAddLevel, bool isSwitch) {
    const Piece piece = Equip();
    if (!piece || (awakeAddLevel != 0 && awakeAddLevel != 1))
        return;
    BindBase();
    // Taken by reference, so the icon made below is stored in the member itself and found again on
    // the next call.
    Engine::Ref<UI::GameResBigView>& icon = awakeAddLevel == 0 ? resBigView : resNextBigView;
    Engine::SceneObject* root = (awakeAddLevel == 0 ? equipIconRoot : nextEquipIconRoot).get();
    if (!root)
        return;
    if (!icon) {
        // Clears the root first, so that the new icon doesn't share it with older children.
        UI::TransformUtil::ClearChildren(root, true);
        UI::GameResBigView* made = UI::GameResUtil::GetGameResBigView(root);
        if (!made)
            return;
        Engine::SceneObject* o = made->gameObject();
        // Resets the local transform so the icon sits exactly on its root, at the size and angle
        // the root gives it.
        o->localPosition({0, 0, 0});
        o->localRotation(Engine::Quaternion::identity());
        o->localScale({1, 1, 1});
        made->equipNewRes.isSwitch = true;
        icon = made;
    }
    // From here on the steps run for a reused icon too, since the piece or its star level may have
    // changed since the last call.
    icon->IsShowDetail = isSwitch;
    Game::RecycleResData res(Game::EGameResType::EQUIP, piece->TemplateId(), 1);
    // Only the current icon carries the identity of the real piece. The next-star icon is a
    // preview: it gets guid 0 and no piece, just the template.
    res.guid = awakeAddLevel == 0 ? piece->guid : 0;
    icon->SetRecycleResData(res);
    icon->Equip(awakeAddLevel == 0 ? piece : nullptr);
    // Set last, with the offset added to the piece's level: at awake level 2 the current icon gets
    // 2 and the next-star icon 3.
    icon->EquipNewAwakeLevel(piece->awakeLevel + static_cast<uint32_t>(awakeAddLevel));
}

size_t AbstractEquipNewView::FillProperties(const std::vector<Engine::Ref<Engine::UILabel>>& labels,
                                            uint32_t word, const Game::PropertyData* add,
                                            const Game::PropertyData* percent,
                                            const Game::PropertyData* growAdd,
                                            const Game::PropertyData* growPercent, bool showBaseHP) {
    // Empties all labels first, because the new set may have fewer attributes than the one shown
    // before.
    for (const auto& l : labels)
        if (Engine::UILabel* label = l.get())
            label->text("");
    std::vector<std::string> names, values;
    UI::UIUtil::GetPropertyValue(add, percent, growAdd, growPercent, names, values, true, WanLimit,
                                 showBaseHP);
    size_t filled = 0;
    // Stops at the shortest of the three lists: 5 attributes with 3 labels fill 3, and 2
    // attributes leave the third label empty.
    for (size_t i = 0; i < names.size() && i < values.size() && i < labels.size(); ++i) {
        if (Engine::UILabel* label = labels[i].get()) {
            label->text(Language::GetLanguageById(word, names[i], values[i]));
            ++filled;
        }
    }
    return filled;
}

void AbstractEquipNewView::ShowProperties(const std::vector<Engine::Ref<Engine::UILabel>>& labels,
                                          const Game::PropertyData& add, const Game::PropertyData& percent,
                                          const Game::PropertyData& growAdd,
                                          const Game::PropertyData& growPercent) {
    // Labels that get no attribute are emptied but not hidden; this method only ever switches
    // labels on.
    const size_t filled = FillProperties(labels, WordAttribute, &add, &percent, &growAdd, &growPercent);
    for (size_t i = 0; i < filled && i < labels.size(); ++i)
        if (labels[i] && !labels[i]->gameObject()->activeSelf())
            labels[i]->gameObject()->SetActive(true);
}

void AbstractEquipNewView::SetName(Engine::UILabel* label, const Hero::Model::EquipNewInfo& piece) {
    if (!label)
        return;
    const std::string name = piece.data ? Language::GetLanguageById(piece.data->equipName) : std::string();
    // The level is appended even when the piece has no data, so the label then reads " +" and the
    // number.
    label->text(name + " +" + std::to_string(piece.equipStrengthenLevel));
    label->color(UI::GameUtil::GetColorByQuality(piece.Quality()));
}

namespace {
// Calls SetActive only on a real change and accepts null.
void Show(Engine::SceneObject* o, bool on) {
    if (o && o->activeSelf() != on)
        o->SetActive(on);
}
}  // namespace

AbstractEquipNewView::CostCells AbstractEquipNewView::CollectCostCells(Engine::SceneObject* grid) {
    CostCells cells;
    // A child without a NeedResView is passed over, so the cell positions count cells, not grid
    // children. A null grid gives an empty list.
    if (grid)
        for (const auto& child : grid->children())
            if (auto* cell = child->GetComponent<Equip::View::NeedResView>())
                cells.emplace_back(cell);
    return cells;
}

void AbstractEquipNewView::HideCostCells(const CostCells& cells) {
    for (const auto& cell : cells)
        if (cell)
            Show(cell->gameObject(), false);
}

void AbstractEquipNewView::ShowCostCells(const std::vector<Game::GameResData>& cost, float cellScale,
                                         const CostCells& cells, Engine::SceneObject* grid) {
    // Hides every cell before filling, so that a shorter cost doesn't leave cells of the previous
    // one visible.
    HideCostCells(cells);
    // Entry 0 is the base resource, so cost entry i goes to cell i - 1: with 3 entries and 4
    // cells, entries 1 and 2 fill cells 0 and 1, and the other two stay hidden. Items beyond the
    // last cell are not shown.
    for (size_t i = 1; i < cost.size() && i - 1 < cells.size(); ++i)
        if (Equip::View::NeedResView* cell = cells[i - 1].get()) {
            Show(cell->gameObject(), true);
            cell->SetInfo(cost[i], cellScale);
        }
    // Must follow the showing and hiding above, so that the layout is computed from the final set
    // of visible cells.
    if (grid)
        if (auto* layout = grid->GetComponent<Engine::UIGrid>())
            layout->Reposition();
}

void AbstractEquipNewView::ShowCost(const std::vector<Game::GameResData>& cost, float cellScale,
                                    const CostParts& parts) {
    // A panel without cells can still pass its grid, which is then only laid out again.
    if (parts.cells)
        ShowCostCells(cost, cellScale, *parts.cells, parts.grid);
    else if (parts.grid)
        if (auto* layout = parts.grid->GetComponent<Engine::UIGrid>())
            layout->Reposition();
    const Game::GameResData first = cost.empty() ? Game::GameResData() : cost.front();
    if (parts.title)
        parts.title->text(Language::GetLanguageById(WordConsume, UI::GameResUtil::GetGameResName(first)));
    if (Engine::UISprite* icon = parts.icon) {
        Show(icon->gameObject(), true);
        if (UI::UIMgr* ui = UI::UIMgr::Instance())
            if (auto atlas = ui->GetAtlas(UI::GameResUtil::GetGameResAtlas(first)))
                icon->atlas(atlas);
        icon->spriteName(UI::GameResUtil::GetGameResIcon(first));
    }
    Game::GameProxy* game = Game::GameProxy::Instance();
    // The entry's subId is read as the base resource type. Without a game proxy the owned amount
    // counts as 0.
    const uint32_t owned = game ? game->GetBaseRes(static_cast<Game::EBaseResType>(first.subId)) : 0;
    if (Engine::UILabel* label = parts.count) {
        // Both branches print the needed amount, not the owned one; having exactly the needed
        // amount counts as covered.
        if (owned < first.count) {
            label->color(Engine::Color(1, 1, 1, 1));
            label->text(Language::GetLanguageById(WordShort, first.count));
        } else {
            label->color(parts.labelColor);
            label->text(std::to_string(first.count));
        }
    }
}

bool AbstractEquipNewView::CostCellsCovered(const CostCells& cells) {
    // Hidden cells are skipped because hiding doesn't clear them: they may still hold an item of
    // an earlier cost. The loop ends at the first uncovered cell, so later ones aren't asked.
    for (const auto& cell : cells)
        if (cell && cell->gameObject()->activeSelf() && !cell->CheckNeedRes(true))
            return false;
    return true;
}

bool AbstractEquipNewView::CheckCost(const CostCells& cells, const std::vector<Game::GameResData>& cost) {
    // Returns before the base resource is checked, so a player short of both is told about the
    // items only.
    if (!CostCellsCovered(cells))
        return false;
    // An empty cost has no base resource to check, but the visible cells above have still been
    // tested.
    if (cost.empty())
        return true;
    const Game::GameResData& first = cost.front();
    return UI::UIUtil::CheckNeedBaseRes(first, static_cast<Game::EBaseResType>(first.subId));
}

std::string AbstractEquipNewView::RefineGainText(const HeroPtr& heroInfo,
                                                 const Hero::Model::EquipNewInfo& piece) {
    std::string text;
    std::vector<Game::PropertyData> masterAdd, masterPercent;
    // Without a hero the master part is left out and the text holds the piece's own growth alone.
    if (heroInfo) {
        const std::string notices = UI::UIUtil::PromptMaster(heroInfo.get(), masterAdd, masterPercent);
        if (!notices.empty())
            text += notices + "\n";
    }
    text += Language::GetLanguageById(WordGain, 1) + "\n";
    std::vector<Game::PropertyData> growAdd, growPercent;
    Hero::Model::EquipNewUtil::GetEquipRefinePropertyAddition(piece, growAdd, growPercent);
    // Joins the piece's growth to the master bonuses before tidying, so that both sources end up
    // in one description instead of two. Flat and percent values stay in separate lists
    // throughout.
    masterAdd.insert(masterAdd.end(), growAdd.begin(), growAdd.end());
    masterPercent.insert(masterPercent.end(), growPercent.begin(), growPercent.end());
    const Game::PropertyData flat = UI::UIUtil::TidyPropertyAddtionList(masterAdd);
    const Game::PropertyData percent = UI::UIUtil::TidyPropertyAddtionList(masterPercent);
    return text + UI::UIUtil::GetPropertyDataDescribe(&flat, &percent);
}

void AbstractEquipNewView::FlyGain(const std::string& text, Engine::Vector3 position) {
    // The colour channels run from 0 to 1. The f suffix matters: 192 / 255 in integers would be 0,
    // while 192 / 255.0f is about 0.75.
    UI::Alert::FlyWordsProperty(text, position, 24, Engine::Color(192 / 255.0f, 237 / 255.0f, 11 / 255.0f, 1),
                                Engine::Color(0, 0, 0, 1));
}

}  // namespace Zel::EquipNew::View
